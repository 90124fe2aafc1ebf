#include "workspace/workspace_fixture.h"

#include "core/project_commands.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace vantrell {
namespace {

using RunControlTest = WorkspaceFixture;

TEST_F(RunControlTest, RunThisNumberShowsItAloneAndReportsIt)
{
    Add("Not this one.msg");
    Add("255.cor", {900, 1350});
    Choose({900, 1350}, "run_pop");
    EXPECT_EQ((QStringList{Panel(1), Panel(2), Panel(3)}),
              (QStringList{"Run 2 Number. - 255.cor", "900", "1350"}));
    Press(Main(), "stop");
    EXPECT_TRUE(DesignCanvas().isVisible());
}

TEST_F(RunControlTest, WithoutTheToolboxARightClickOnTheBackdropTogglesIt)
{
    Add("255.cor");
    Press(Main(), "runs1without");
    EXPECT_FALSE(Main().isVisible());
    QWidget *backdrop = VisibleWindow("BackBox");
    ASSERT_TRUE(backdrop);
    for (const bool visible : {true, false}) {
        QTest::mouseClick(backdrop, Qt::LeftButton);
        QTest::mouseClick(backdrop, Qt::RightButton);
        EXPECT_EQ(Main().isVisible(), visible);
    }
    QTest::keyClick(backdrop, Qt::Key_Escape);
    EXPECT_TRUE(Main().isVisible());
}

TEST_F(RunControlTest, TheCaptionNamesTheProjectThatAShowWentOnTo)
{
    Add("255.cor");
    WriteProject(m_project, m_folder.Path("next.shw"));
    m_project.Table().StartupMacro = "Run next.shw";
    WriteProject(m_project, m_folder.Path("first.shw"));
    Press(Main(), "run");
    ASSERT_TRUE(Eventually([this] { return Panel(1) == "Run 1 Number. - 255.cor"; }));
    EXPECT_EQ(Main().windowTitle(), "Next.shw - Tarnwick Vantrell 98 [run]");
    EXPECT_FALSE(DesignCanvas().isVisible());
}

TEST_F(RunControlTest, ExitEndsAShowThatIsWaiting)
{
    Add("9999.wai");
    ExpectSaveQuestion(QMessageBox::No);
    ExpectExitQuestion(QMessageBox::Yes);
    const QSignalSpy exits(&m_workspace, &Workspace::Exited);
    QObject::connect(&m_workspace.ShowPlayer(), &Player::NumberReached,
                     [this] { QTimer::singleShot(0, &Main(), &QWidget::close); });
    Press(Main(), "run");
    EXPECT_EQ(exits.size(), 1);
    EXPECT_FALSE(VisibleWindow("Work"));
}

} // namespace
} // namespace vantrell
