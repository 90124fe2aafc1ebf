#include "player/player_fixture.h"

#include "platform/desktop/files.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/windows.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWindow>

namespace vantrell {
namespace {

using RunCommands = PlayerFixture;

TEST_F(RunCommands, AnEmptyProjectIsRefused)
{
    m_answers->ExpectMessage("No contents to Run.", MessageStyle::Exclamation, "Information");
    Run();
    EXPECT_FALSE(m_player.IsRunning());
}

TEST_F(RunCommands, AShowHasTheCanvasSizeOverTheBackdropAndLeavesNothingBehind)
{
    m_project.SetCanvasSize({6000, 4500}, {5900, 4200});
    Add("255.cor");
    Add(Picture(Qt::green)).Page = 77;
    Run("Value15=4\nRun 1-");
    QWidget &window = m_player.Window();
    EXPECT_EQ(window.geometry(), ToPixels(CenteredOnScreen({6000, 4500})));
    ASSERT_TRUE(VisibleWindow("BackBox"));
    EXPECT_EQ(window.windowHandle()->transientParent(), VisibleWindow("BackBox")->windowHandle());

    m_player.EndRun();
    EXPECT_FALSE(VisibleWindow("Work") || VisibleWindow("BackBox"));
    EXPECT_THAT(window.findChildren<QWidget *>(), testing::IsEmpty());
    EXPECT_EQ(m_values, MacroValues{});
    Run("");
    EXPECT_EQ(ColorAt(Inside), QColor(Qt::black));
}

TEST_F(RunCommands, EscapeStopsTheShowWhateverHasTheFocus)
{
    Add(Word("a"));
    AddTable();
    for (const QString name : {"RichText1(1)", "DBGrid1", "Work", "BackBox"}) {
        Run();
        QTest::keyClick(VisibleWindow(name) ? VisibleWindow(name) : &Element(name), Qt::Key_Escape);
        EXPECT_FALSE(m_player.IsRunning()) << name;
    }
}

TEST_F(RunCommands, PauseHoldsTheScriptButNotTheMedia)
{
    Add(Wave(40), "3").PlayMode = 1;
    Add(Marker);
    Add(Marker);
    m_answers->ExpectWindow("waitcac", [this](QDialog &window) {
        const auto steps = TimesReached(2);
        EXPECT_TRUE(Reaches(3, TimesReached(3) + 2));
        EXPECT_EQ(TimesReached(2), steps);
        m_values[1] = 1;
        QTest::mouseClick(&window, Qt::LeftButton);
    });
    WhenReached(2, [this] { m_player.Pause(); });
    Run("Run 1\nAgain\nRun 2\nIf Value1=0 Then Go Again");
    EXPECT_TRUE(m_player.IsRunning());
}

TEST_F(RunCommands, EscapeOnThePauseStopsTheShow)
{
    Add(Marker);
    m_answers->ExpectWindow("waitcac", [](QDialog &window) {
        // Centred across the screen, with a third of the room above it.
        const QRect screen = window.screen()->geometry();
        const QRect frame = window.frameGeometry();
        EXPECT_NEAR(frame.left() - screen.left(), screen.right() - frame.right(), 1);
        EXPECT_NEAR(2 * (frame.top() - screen.top()), screen.bottom() - frame.bottom(), 2);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    WhenReached(1, [this] { m_player.Pause(); });
    Run("Run 1\nRun 1");
    EXPECT_EQ(TimesReached(1), 1);
    EXPECT_FALSE(m_player.IsRunning());
}

TEST_F(RunCommands, CaptureAndPrintTakeWhatTheWindowShows)
{
    Add(Picture(Qt::green));
    Run();
    ExpectInformation("Screen captured.\nPlease, select the copied picture from Numbering Wizard.");
    m_player.Capture();
    const QImage captured = QApplication::clipboard()->image();
    EXPECT_EQ(captured.size(), m_player.Window().size());
    EXPECT_EQ(captured.pixelColor(ToPixels(Inside)), QColor(Qt::green));

    m_player.Print();
    EXPECT_TRUE(ReadFile(m_folder.Path("printed.pdf")).contains("/Image"));
}

TEST_F(RunCommands, AFailedPrintIsReported)
{
    QDir().mkdir(m_folder.Path("printed.pdf"));
    m_player.RunNumbers(0, 0);
    m_answers->ExpectError();
    m_player.Print();
}

} // namespace
} // namespace vantrell
