#include "player/player_fixture.h"

#include "core/project_commands.h"
#include "platform/desktop/files.h"
#include "platform/desktop/twips.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTextBrowser>

namespace vantrell {
namespace {

class ProjectSwitch : public PlayerFixture
{
protected:
    /// Writes next.shw, which shows a green picture as its number 3, and opens an empty project
    /// beside it.
    ProjectSwitch()
    {
        Add(Marker);
        Add(Marker);
        Add(Picture(Qt::green));
        Table().StartupMacro = "Run 3";
        m_project.SetCanvasSize({6000, 4500}, {6000, 4500});
        m_next = SaveAs("next.shw");
        m_project.SetCanvasSize({9000, 6000}, {9000, 6000});
        m_project.SetPath(m_folder.Path("first.shw"));
    }

    bool NextIsShown()
    {
        return Eventually([this] { return m_project.Path() == m_next && Shown() == "Image1(3)"; });
    }

    void ExpectSaveQuestion(QMessageBox::StandardButton answer)
    {
        m_project.MarkChanged();
        m_answers->ExpectMessage("Save current working changes ?", MessageStyle::QuestionYesNo,
                                 "Question ", answer);
    }

    QString m_next;
};

TEST_F(ProjectSwitch, TheNextShowStartsAfreshWithoutLeavingRunMode)
{
    Add("255.cor");
    Add(Text("Old"));
    Add("The old show went on.msg");
    const QSignalSpy ends(&m_player, &Player::RunModeEnded);
    Run("Value15=4\nRun 1-2,next.shw,3\nRun 3");
    ASSERT_TRUE(NextIsShown());
    EXPECT_EQ(m_reached, (Numbers{1, 2, 3}));
    EXPECT_EQ(m_values, MacroValues{});
    EXPECT_EQ(ColorAt({0, 0}), QColor(Qt::black));
    EXPECT_EQ(m_player.Window().size(), ToPixels(QSize(6000, 4500)));
    EXPECT_TRUE(ends.isEmpty());
}

TEST_F(ProjectSwitch, ASwitchEndsTheWaitOfAShowOfTheSameLength)
{
    Add(Picture(Qt::red), "next.shw");
    Add(EndlessDelay, "1");
    Add(Marker);
    WhenReached(2, [this] { Click(Inside); });
    Run();
    ASSERT_TRUE(NextIsShown());
    EXPECT_EQ(m_reached, (Numbers{1, 2, 3}));
}

TEST_F(ProjectSwitch, ChangesAreSavedOrDroppedAsTheUserSays)
{
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        m_project.SetPath(m_folder.Path("first.shw"));
        Add(Marker);
        ExpectSaveQuestion(answer);
        Run("Run next.shw");
        ASSERT_TRUE(NextIsShown());
        EXPECT_EQ(QFile::exists(m_folder.Path("first.shw")), answer == QMessageBox::Yes);
    }
}

TEST_F(ProjectSwitch, TheShowGoesOnWhenTheSaveFailsOrIsCancelledOrTheProjectIsMissing)
{
    Add(Marker);
    const auto goesOn = [this](const QString &item) {
        Run("Run " + item + ",1");
        return m_reached == Numbers{1};
    };
    EXPECT_TRUE(goesOn("neverthere.shw"));

    m_project.SetPath(m_folder.Path("no folder/first.shw"));
    QDir::setCurrent(m_folder.Path());
    ExpectSaveQuestion(QMessageBox::Yes);
    m_answers->ExpectError();
    EXPECT_TRUE(goesOn("./next.shw"));

    m_project.SetPath({});
    ExpectSaveQuestion(QMessageBox::Yes);
    m_answers->ExpectSaveFile({}, std::nullopt);
    EXPECT_TRUE(goesOn("next.shw"));
}

TEST_F(ProjectSwitch, ADamagedProjectIsReportedAndLeavesAnEmptyOne)
{
    m_folder.Write("cut.shw", ReadFile(m_next).left(50));
    Add(Picture(Qt::red));
    m_answers->ExpectMessage(TextContaining("Cannot understand file format."),
                             MessageStyle::Exclamation, "Problem occurred !");
    Run("Run 1,cut.shw");
    ASSERT_TRUE(Eventually([this] { return m_answers->AllCame(); }));
    EXPECT_EQ(Table().NumberCount, 0);
    EXPECT_EQ(Shown(), "");
}

TEST_F(ProjectSwitch, ProjectsRunEachOtherWithoutNestingUntilTheyAreStopped)
{
    for (const auto &[name, other] : {std::pair("a.shw", "b.shw"), {"b.shw", "a.shw"}}) {
        Add(Text("a"));
        Table().StartupMacro = QString("Run 1,") + other;
        SaveAs(name);
    }
    ReadProject(m_project, m_folder.Path("a.shw"));
    When([this] { return m_reached.size() >= 50; }, [this] { m_player.EndRun(); });
    m_player.RunShow();
    ASSERT_TRUE(Eventually([this] { return !m_player.IsRunning(); }));
    EXPECT_LE(m_stackDepths.size(), 4);
    EXPECT_THAT(m_player.Window().findChildren<QWidget *>(), testing::IsEmpty());
}

TEST_F(ProjectSwitch, AStopBetweenTwoShowsKeepsTheNextFromStarting)
{
    Add(Marker);
    Run("Run next.shw");
    m_player.EndRun();
    QCoreApplication::processEvents();
    EXPECT_EQ(Table().NumberCount, 1);
    EXPECT_FALSE(m_player.IsRunning());
}

TEST_F(ProjectSwitch, AnyOtherFileGoesToTheDesktopAndTheShowGoesOn)
{
    // Any slot that takes a URL will do for a handler.
    QTextBrowser desktop;
    QDesktopServices::setUrlHandler("file", &desktop, "setSource");
    const QString notes = m_folder.Write("notes.txt", "Notes");
    Add(Marker);
    Run("Run neverthere.txt,notes.txt,1");
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(desktop.source(), QUrl::fromLocalFile(notes));
    EXPECT_EQ(m_reached, Numbers{1});
}

} // namespace
} // namespace vantrell
