#include "support/media_fixtures.h"
#include "wizards/numbering/wizard_fixture.h"

#include <QClipboard>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace vantrell {
namespace {

using Choosers = WizardFixture;

TEST_F(Choosers, TheFirstStepWelcomesAndNamesTheNumber)
{
    Table().NumberCount = 6;
    Open();

    EXPECT_TRUE(IsOnStep(1));
    EXPECT_FALSE(Get("Main1").isVisible());
    EXPECT_EQ(
        Get<QLabel>("Label2").text(),
        "Welcome to Tarnwick Numbering Wizard !\nAny files can be linked.\n"
        "Please, select a file !!\n\nTXT RTF HPT MDB DDF DBF XLS PDX\n"
        "WMF BMP CMP CAL IMG ICA JPG JFF JTF PCT MAC MSP PCD PCX EPS RAS TGA TIF FXS WPG PSD\n"
        "CUR ICO ART MTX RLE GIF\nAVS AVI MOV FLC FLI AWA AWM MMM MPG\nMID RMI WAV CD\n");
    EXPECT_EQ(Get<QLabel>("StatusBar1(2)").text(), "Name  7");
    EXPECT_EQ(Get<QLabel>("StatusBar1(4)").text(), "Y  900");
}

TEST_F(Choosers, ACancelledDialogLeavesTheFirstStepUsable)
{
    const std::pair<const char *, const char *> items[] = {
        {"text", "Txt text file|*.TXT"},      {"word", "RTF word file|*.rtf"},
        {"hyper", "Hpt document file|*.Hpt"}, {"midi", "Mid Music file|*.Mid"},
        {"wave", "Wav music file|*.Wav"},     {"avi1(6)", "Intel DVI |*.avs"},
        {"Pic_sp(24)", "Gif |*.GIF"},         {"mF3", "FoxPro file|*.Dbf"},
        {"mP2", "Paradox file|*.PDX;*.DB"},
    };
    for (const auto &[item, filter] : items) {
        m_answers.ExpectOpenFile(filter, std::nullopt);
        Choose(item);
        EXPECT_TRUE(IsOnStep(1)) << item;
    }
    m_answers.ExpectWindow("SuPan", &QDialog::reject);
    Choose("cd");
    EXPECT_TRUE(IsOnStep(1));
}

TEST_F(Choosers, ABadFileIsReportedOrDroppedAsItsChooserHasIt)
{
    const std::tuple<const char *, const char *, bool> cases[] = {
        {"hyper", "bad.hpt", true}, {"movie", "bad.avi", true}, {"image", "bad.tga", true},
        {"mA", "bad.mdb", true},    {"wave", "bad.wav", false}, {"movie", "video.dat", false},
    };
    for (const auto &[item, name, isReported] : cases) {
        m_answers.ExpectOpenFile({}, m_folder.Write(name, "nonsense"));
        if (isReported)
            m_answers.ExpectError();
        Choose(item);
        EXPECT_TRUE(IsOnStep(1) && m_answers.AllCame()) << name;
    }
}

TEST_F(Choosers, AnEmptyClipboardOffersTypingButNoPicture)
{
    QGuiApplication::clipboard()->clear();
    m_answers.ExpectMessage("No content.", MessageStyle::Information, "Information");
    Choose("pic3");

    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        ASSERT_TRUE(IsOnStep(1));
        m_answers.ExpectMessage("No content.\nWish to make it simple ?",
                                MessageStyle::QuestionYesNo, "Question ", answer);
        Choose("ntext2");
    }
    EXPECT_TRUE(IsOnStep(2));
}

TEST_F(Choosers, ANumberWithoutRoomForItsPageIsRefused)
{
    Table().TextPageCount = 100;
    m_answers.ExpectMessage("Hypertext Do not make over 100 Page.", MessageStyle::Exclamation,
                            "Information");
    Choose("hyper");
    ASSERT_TRUE(IsOnStep(1));

    Table().TextPageCount = MaxPages;
    m_answers.ExpectMessage("Do not make over 500 Page.", MessageStyle::Exclamation, "Information");
    Choose("addd5");
    ASSERT_TRUE(IsOnStep(1));

    Choose("addd4");
    EXPECT_EQ(Finish().File, "1.cac");
}

TEST_F(Choosers, APhotographTooLargeToStoreFitsTheCanvas)
{
    ChooseFile("image", WritePicture("photo.jpg", {4000, 1000}));
    EXPECT_EQ(Finish().Rectangle(), QRect(1200, 900, 9600, 2400));
}

TEST_F(Choosers, TheKeyboardGoesOnToTheSecondStep)
{
    ChooseFile("image", WritePicture("leaf.bmp", {64, 48}));
    EXPECT_TRUE(Get("Main1").isAncestorOf(m_wizard->focusWidget()));
    Click("Command3");

    Choose("addd5");
    QTest::keyClicks(m_wizard->focusWidget(), "Good day");
    EXPECT_EQ(Finish().File, "Good day.msg");
}

TEST_F(Choosers, OnlyKindsWithNothingToPreviewTurnToTheirSettings)
{
    const auto shownTab = [this] {
        const auto &tabs = Get<QTabWidget>("Main1");
        return tabs.tabText(tabs.currentIndex());
    };
    ChooseFile("image", WritePicture("leaf.bmp", {64, 48}));
    EXPECT_EQ(shownTab(), "Preview");
    ShowTab("Appearance");
    Click("Command3");

    ChooseFile("text", m_folder.Write("notes.doc", "Hello"));
    EXPECT_EQ(shownTab(), "Preview");
    Click("Command3");

    Choose("addd4");
    EXPECT_EQ(shownTab(), "Appearance");
    Click("Command3");
    ChooseFile("text", m_folder.Path("notes.doc"));
    EXPECT_EQ(shownTab(), "Preview");
}

TEST_F(Choosers, NoSecondChooserStartsWhileOneIsAtWork)
{
    m_answers.ExpectOpenFile({}, m_folder.Write("tone.wav", WaveFile(1s)));
    Click("wave");
    EXPECT_FALSE(Get("ToolBar").isEnabled());
    Choose("addd4");

    EXPECT_EQ(Finish().Kind(), FileKind::Music);
}

TEST_F(Choosers, TheWizardCanBeClosedAndDeletedWhileAFileLoads)
{
    const std::pair<const char *, QString> cases[] = {
        {"movie", m_folder.Write("clip.avi", ClipFile({Qt::red}, 1s))},
        {"wave", m_folder.Write("tone.wav", WaveFile(1s))},
        {"image", m_folder.Write("bad.tga", "nonsense")},
        {"mD1", WriteTables()},
    };
    for (const auto &[item, path] : cases) {
        Open();
        m_lastFolder.clear();
        QTimer watch;
        watch.callOnTimeout([this] {
            // The folder is remembered just before the loading starts.
            if (!m_wizard || m_lastFolder.isEmpty())
                return;
            EXPECT_FALSE(IsOnStep(2));
            m_wizard->close();
            m_wizard.reset();
        });
        watch.start();
        m_answers.ExpectOpenFile({}, path);
        Click(item);
        ASSERT_TRUE(Eventually([this] { return !m_wizard; }));
    }
    EXPECT_EQ(Table(), NumberTable());
}

} // namespace
} // namespace vantrell
