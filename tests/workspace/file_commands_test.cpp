#include "workspace/workspace_fixture.h"

#include "core/project_commands.h"
#include "platform/desktop/files.h"
#include "workspace/flow_chart.h"

#include <QSignalSpy>
#include <QTest>

namespace vantrell {

class FileCommandsTest : public WorkspaceFixture
{
protected:
    void ExpectNewQuestion(QMessageBox::StandardButton answer)
    {
        m_answers.ExpectMessage("Do you want to create new ?", MessageStyle::QuestionYesNo,
                                "Question ", answer);
    }

    QSignalSpy m_exits{&m_workspace, &Workspace::Exited};
};

TEST_F(FileCommandsTest, TheCaptionFollowsSaveNewAndOpen)
{
    EXPECT_EQ(Main().windowTitle(), "Tarnwick Vantrell 98");
    Add("5.wai");
    m_answers.ExpectSaveFile("Tarnwick Vantrell|*.SHW", m_folder.Path("DEMO.shw"));
    Press(Main(), "save");

    ExpectNewQuestion(QMessageBox::No);
    Press(Main(), "file11");
    EXPECT_EQ(Main().windowTitle(), "Demo.shw - Tarnwick Vantrell 98 [design]");

    ExpectNewQuestion(QMessageBox::Yes);
    Press(Main(), "file11");
    EXPECT_EQ(Main().windowTitle(), "Tarnwick Vantrell 98 [design]");
    EXPECT_EQ(m_project.Table().NumberCount, 0);

    m_answers.ExpectOpenFile({}, m_folder.Path("DEMO.shw"));
    Press(Main(), "open");
    EXPECT_EQ(Number(1).File, "5.wai");
}

TEST_F(FileCommandsTest, ACancelledOrFailedSaveStopsNewAndExit)
{
    Add("5.wai");
    ExpectNewQuestion(QMessageBox::Yes);
    ExpectSaveQuestion(QMessageBox::Yes);
    m_answers.ExpectSaveFile({}, std::nullopt);
    Press(Main(), "file11");
    EXPECT_EQ(m_project.Table().NumberCount, 1);

    m_project.SetPath(m_folder.Path("gone/demo.shw"));
    ExpectSaveQuestion(QMessageBox::Yes);
    m_answers.ExpectError();
    Press(Main(), "file2");
    EXPECT_TRUE(m_exits.isEmpty());
}

TEST_F(FileCommandsTest, EveryWayOutAsksAndNoIsTheDefault)
{
    for (QWidget *window : QWidgetList{&Main(), &DesignCanvas()}) {
        ExpectExitQuestion();
        QTest::keyClick(window, Qt::Key_Escape);
        ExpectExitQuestion();
        window->close();
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_TRUE(m_exits.isEmpty());
}

TEST_F(FileCommandsTest, ExitStoresTheCanvasRectangle)
{
    const QString settings = m_folder.Write("program files/velto.ini");
    Add("5.wai");
    DesignCanvas().Place({150, 1200, 6000, 4500});
    ExpectSaveQuestion(QMessageBox::No);
    ExpectExitQuestion(QMessageBox::Yes);
    Press(Main(), "file2");

    EXPECT_EQ(m_exits.size(), 1);
    EXPECT_EQ(WithLf(ReadTextFile(settings)).trimmed(),
              "[SIZE]\nvelto_Top=1200\nvelto_Left=150\nvelto_Width=6000\nvelto_Height=4500");
}

TEST_F(FileCommandsTest, AProjectOnTheCommandLineIsReadAndRun)
{
    const QString path = m_folder.Path("my show.shw");
    Add("255.cor");
    WriteProject(m_project, path);
    const std::vector<std::pair<QString, bool>> rows{
        {path, true}, {'"' + path + '"', true}, {'"' + path, false}, {path + "x", false}};
    for (const auto &[commandLine, runs] : rows) {
        Project project;
        Workspace workspace(project, m_values, m_printer, m_folder.Path());
        workspace.Start(commandLine);
        EXPECT_EQ(workspace.ShowPlayer().IsRunning(), runs) << commandLine;
        EXPECT_EQ(project.Path(), runs ? path : QString()) << commandLine;
        EXPECT_EQ(workspace.DesignCanvas().isVisible(), !runs) << commandLine;
        EXPECT_FALSE(VisibleWindow("FormTop"));
    }
}

TEST_F(FileCommandsTest, AnUnreadableFileOnTheCommandLineLeavesDesignMode)
{
    m_answers.ExpectMessage("Not a tarnwick file. ", MessageStyle::Exclamation,
                            "Problem occurred!");
    m_answers.ExpectMessage("No contents to Run.", MessageStyle::Exclamation, "Information");
    Project project;
    Workspace workspace(project, m_values, m_printer, m_folder.Path());
    workspace.Start(m_folder.Write("letter.shw", "Dear Ann,\1\r\n"));
    EXPECT_TRUE(workspace.Main().isVisible() && workspace.DesignCanvas().isVisible());
}

TEST_F(FileCommandsTest, TheFlowChartListsEveryNumber)
{
    m_project.SetPath("C:\\SHOWS\\DEMO.SHW");
    Add("C:\\PICS\\SEA.BMP", {900, -450});
    EXPECT_THAT(FlowChartOf(m_project),
                testing::ElementsAre(" File name : C:\\SHOWS\\DEMO.SHW", "-- (1th ) --",
                                     "   X Position: 900  Y Position: -450",
                                     "   Picture file   C:\\PICS\\SEA.BMP"));

    const std::vector<std::pair<QString, QString>> labels{{"a.txt", "Text file"},
                                                          {"a.mpg", "Video file"},
                                                          {"a.rmi", "Music file"},
                                                          {"1.cdp", "CD Play"},
                                                          {"Nofile.del", "- - - - - - - -"}};
    for (const auto &[file, label] : labels) {
        Number(1).File = file;
        EXPECT_EQ(FlowChartOf(m_project).last(), "   " + label + "   " + file);
    }
}

} // namespace vantrell
