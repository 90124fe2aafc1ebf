#include "core/project_format.h"
#include "platform/desktop/printer.h"
#include "player/player.h"
#include "support/media_fixtures.h"
#include "wizards/numbering/wizard_fixture.h"

#include <QAbstractSlider>
#include <QListWidget>
#include <QTest>

using namespace std::chrono_literals;

namespace vantrell {
namespace {

/// A project of one number of each kind, made in the wizard and read back from its saved form.
class EveryKind : public WizardFixture
{
protected:
    void SetUp() override
    {
        Open();
        MakeFileNumbers();
        MakeSpecialNumbers();
        m_wizard.reset();
        const QSize canvas = m_project.CanvasSize();
        m_project.Adopt(ParseProject(FormatProject({Table(), canvas})).Table, canvas, {});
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
        ChooseValue("addd1", "Time delay in seconds", "0.1");
        Finish();
        ChooseValue("addd3", "Select number to be hidden (0 screen)", "3");
        Finish();
        ChooseValue("cd", "Which number do you want to play ?", "4");
        Finish();
        for (const char *item : {"addd2", "addd4"}) {
            Choose(item);
            Finish();
        }
        Choose("addd_macro");
        QTest::keyClicks(&Get("TextMcr"), "value1 = 7");
        Finish();
        Choose("addd5");
        Type(21, "Welcome");
        Finish();
        Choose("addd6");
        Type(23, "Two|?");
        Type(24, "2");
        Type(26, "3");
        Finish();
    }
};

TEST_F(EveryKind, IsMadeSavedAndReadBack)
{
    const NumberTable &read = Table();

    QStringList numbers;
    for (int number = 1; number <= read.NumberCount; ++number) {
        QString file = read.Numbers[number].File;
        numbers << file.remove(m_folder.Path()) + ' ' + QString::number(read.Numbers[number].Page);
        EXPECT_EQ(read.Numbers[number].Position(), QPoint(1200, 900));
    }
    EXPECT_EQ(numbers.join(", "),
              "note.TXT 1, clip.avi 1, leaf.bmp 1, data/.dat 2, song.rmi 0, pages.hpt 3, "
              "letter.rtf 4, 0.1.wai 0, 3.hid 0, 4.cdp 0, 12632256.cor 0, 1.cac 0, 5.Mcr 5, "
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
    EXPECT_EQ(read.TextPageOf(15).QuestionText, "Two?|2||3|");
}

TEST_F(EveryKind, IsPlayed)
{
    MacroValues values{};
    Printer printer(m_folder.Path("printed.pdf"));
    Player player(m_project, values, printer);
    QList<int> reached;
    QObject::connect(&player, &Player::NumberReached, [&](int number) { reached << number; });
    m_answers.ExpectWindow("waitcac", &QDialog::accept);
    m_answers.ExpectMessage("Welcome", MessageStyle::Plain, "Information");
    m_answers.ExpectInput("Two?", "Question ", "2");

    player.RunShow();

    EXPECT_EQ(reached, QList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 3}));
    EXPECT_EQ(values[1], 7);
    for (const char *element :
         {"Label1(1)", "VIDEO1(1)", "Image1(1)", "DBGrid1", "Label1(3)", "RichText1(4)"})
        EXPECT_TRUE(Find(player.Window(), element).isVisible()) << element;
}

} // namespace
} // namespace vantrell
