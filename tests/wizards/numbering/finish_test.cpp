#include "core/project_format.h"
#include "platform/desktop/files.h"
#include "platform/richtext/rich_text_box.h"
#include "support/media_fixtures.h"
#include "wizards/numbering/wizard_fixture.h"

#include <QAbstractSlider>
#include <QClipboard>
#include <QDir>
#include <QListWidget>
#include <QTest>

using namespace std::chrono_literals;

namespace vantrell {
namespace {

class Finishing : public WizardFixture
{
protected:
    void PasteText(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        Choose("ntext2");
    }

    void ExpectSaveNotice()
    {
        m_answers.ExpectMessage("Save the copied or change content.", MessageStyle::Information,
                                "Information");
    }

    void MakeFileNumbers()
    {
        ChooseFile("text", m_folder.Write("note.TXT", "Hello"));
        Get<QListWidget>("List1").setCurrentRow(22);
        m_answers.ExpectColor(Qt::red);
        Click("SSC2");
        Finish();
        ChooseFile("movie", m_folder.Write("clip.avi", ClipFile({Qt::red}, 1s)));
        Finish();
        ChooseFile("image", WritePicture("leaf.bmp", {64, 48}));
        Finish();
        ChooseFile("mD2", WriteTables());
        Type(14, "people");
        Finish();
        ChooseFile("music3", m_folder.Write("song.rmi", RmiFile(1s)));
        Get<QAbstractSlider>("VSlider(1)").setValue(3);
        Finish();
        ChooseFile("hyper", WriteHypertext());
        Finish();
        ChooseFile("word", m_folder.Write("letter.rtf", R"({\rtf1 Dear})"));
        Finish();
    }

    void MakeSpecialNumbers()
    {
        ChooseValue("addd1", "Time delay in seconds", "2.5");
        Finish();
        ChooseValue("addd3", "Select number to be hidden (0 screen)", "3");
        Finish();
        ChooseValue("cd", "Which number do you want to play ?", "4");
        Finish();
        for (const char *item : {"addd2", "addd4", "addd_macro"}) {
            Choose(item);
            Finish();
        }
        Choose("addd5");
        Type(21, "Welcome");
        Finish();
        Choose("addd6");
        Type(23, "Two|?");
        Type(24, "2");
        Finish();
    }
};

TEST_F(Finishing, ANumberOfEachKindIsMadeSavedAndReadBack)
{
    MakeFileNumbers();
    MakeSpecialNumbers();
    const NumberTable read = ParseProject(FormatProject({Table(), {9600, 7200}})).Table;

    QStringList numbers;
    for (int number = 1; number <= read.NumberCount; ++number) {
        QString file = read.Numbers[number].File;
        numbers << file.remove(m_folder.Path()) + ' ' + QString::number(read.Numbers[number].Page);
        EXPECT_EQ(read.Numbers[number].Position(), QPoint(1200, 900));
    }
    EXPECT_EQ(numbers.join(", "),
              "note.TXT 1, clip.avi 1, leaf.bmp 1, data/.dat 2, song.rmi 0, pages.hpt 3, "
              "letter.rtf 4, 2.5.wai 0, 3.hid 0, 4.cdp 0, 12632256.cor 0, 1.cac 0, 5.Mcr 5, "
              "Welcome.msg 6,  .qus 7");
    EXPECT_EQ(read.Numbers[1].Effect, 22);
    EXPECT_EQ(read.TextPageOf(1),
              (TextPageRecord{.FontName = "Arial", .FontSize = 8, .ForeColor = 255}));
    EXPECT_EQ(read.Numbers[2].Rectangle().size(), QSize(480, 360));
    EXPECT_EQ(read.Numbers[3].Rectangle().size(), QSize(960, 720));
    EXPECT_EQ(read.TextPageOf(4).DbSource, "people");
    EXPECT_EQ(read.TextPageOf(4).DbConnect, "dBASE IV;");
    EXPECT_EQ(read.Numbers[5].Volume, 70);
    EXPECT_EQ(read.Numbers[7].Rectangle().size(), QSize(4000, 4000));
    EXPECT_EQ(read.TextPageOf(15).QuestionText, "Two?|2|||");
}

TEST_F(Finishing, NothingIsInheritedFromADeletedNumberOrAnAbandonedLink)
{
    Table().Numbers[1] = {.Page = 9, .PlayMode = 1, .EndRunLink = "8"};
    ChooseFile("image", WritePicture("leaf.bmp", {64, 48}));
    Type(13, "7");
    Click("Command3");
    ChooseFile("word", m_folder.Write("letter.rtf"));

    EXPECT_EQ(Finish(), (NumberRecord{m_folder.Path("letter.rtf"), 900, 1200, 4000, 4000, 1}));
}

TEST_F(Finishing, EnterMakesOneNumberOnceNoFieldOverflows)
{
    Choose("addd4");
    Type(42, "40000");
    m_answers.ExpectError("Overflow");
    QTest::keyClick(&Get("Text3(42)"), Qt::Key_Return);
    ASSERT_TRUE(IsOnStep(2));
    ASSERT_EQ(Table(), NumberTable());

    Type(42, "400");
    QTest::keyClick(&Get("Text3(42)"), Qt::Key_Return);
    QTest::keyClick(&Get("Text3(42)"), Qt::Key_Return);
    EXPECT_EQ(Table().NumberCount, 1);
    EXPECT_EQ(Table().Numbers[1].Left, 400);
    EXPECT_TRUE(m_project.ProjectModified());
}

TEST_F(Finishing, AnUnknownFormatClosesTheWizardWithoutANumber)
{
    ChooseFile("text", m_folder.Write("notes.doc", "Hello"));
    m_answers.ExpectMessage("Cannot make it, unknown format.", MessageStyle::Exclamation,
                            "Information");
    Click("Command1");

    EXPECT_FALSE(m_wizard->isVisible());
    EXPECT_EQ(Table(), NumberTable());
}

TEST_F(Finishing, PastedContentIsSavedUnderTheNameThatHasToBeGiven)
{
    m_folder.Write("my.show/other");
    PasteText("one\ntwo");
    QTest::keyClicks(&Get("Text4"), "Count ");
    ExpectSaveNotice();
    m_answers.ExpectSaveFile("Txt document file|*.Txt", std::nullopt);
    m_answers.ExpectSaveFile({}, m_folder.Path("my.show/words"));
    EXPECT_EQ(Finish().File, m_folder.Path("my.show/words.txt"));
    EXPECT_EQ(ReadFile(m_folder.Path("my.show/words.txt")), "Count one\r\ntwo");

    const QImage picture(WritePicture("source.bmp", {30, 20}));
    QGuiApplication::clipboard()->setImage(picture);
    Choose("pic3");
    ExpectSaveNotice();
    m_answers.ExpectSaveFile("Bmp image file|*.Bmp", m_folder.Path("my.show/leaf"));
    EXPECT_EQ(Finish().File, m_folder.Path("my.show/leaf.bmp"));
    EXPECT_EQ(QImage(m_folder.Path("my.show/leaf.bmp"), "BMP"), picture);
    EXPECT_EQ(Table().ImagePageCount, 1);
}

TEST_F(Finishing, SaveNamesPastedTextOnceAndReportsAFailure)
{
    const QString folder = m_folder.Path("texts");
    QDir().mkpath(folder);
    PasteText("first");
    m_answers.ExpectSaveFile({}, folder + "/words");
    Click("SS3");
    Get<RichTextBox>("Text4").SetText("second");
    Click("SS3");
    EXPECT_EQ(ReadFile(folder + "/words.txt"), "second");

    QDir(folder).removeRecursively();
    m_answers.ExpectError();
    Click("SS3");
    EXPECT_EQ(Finish().File, folder + "/words.txt");
}

} // namespace
} // namespace vantrell
