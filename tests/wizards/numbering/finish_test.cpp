#include "platform/desktop/files.h"
#include "platform/richtext/rich_text_box.h"
#include "wizards/numbering/wizard_fixture.h"

#include <QClipboard>
#include <QDir>
#include <QTest>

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
};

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
    ShowTab("Appearance");
    EXPECT_TRUE(Get("SSframe1(15)").isVisible());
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

TEST_F(Finishing, TextCanBeTypedStraightIntoAnEmptyPreview)
{
    m_answers.ExpectMessage(TextContaining("No content."), MessageStyle::QuestionYesNo, "Question ",
                            QMessageBox::Yes);
    PasteText({});
    QTest::keyClicks(m_wizard->focusWidget(), "My own words");
    ExpectSaveNotice();
    m_answers.ExpectSaveFile({}, m_folder.Path("words"));

    EXPECT_EQ(ReadFile(Finish().File), "My own words");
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
