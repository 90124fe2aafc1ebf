#include "player/player_fixture.h"

#include "platform/desktop/waiting.h"

#include <QApplication>
#include <QTest>

namespace vantrell {
namespace {

class Stopping : public PlayerFixture
{
protected:
    /// Nobody answers the boxes here.
    Stopping() { m_answers.reset(); }

    void StopWhen(const std::function<bool()> &condition)
    {
        When(condition, [this] { m_player.EndRun(); });
    }

    void ExpectAllOver()
    {
        const Numbers reached = m_reached;
        YieldToEvents();
        EXPECT_EQ(m_reached, reached);
        EXPECT_FALSE(m_player.IsRunning());
        EXPECT_FALSE(QApplication::activeModalWidget());
        EXPECT_THAT(m_player.Window().findChildren<QWidget *>(), testing::IsEmpty());
    }

    void AddAllThatTakeTime()
    {
        for (const QString &file :
             {Picture(Qt::red), Text("a"), Hypertext("a", Picture(Qt::red))}) {
            NumberRecord &record = Add(file);
            record.Effect = 1;
            record.Speed = 200;
        }
        for (const QString &file : {Word("a"), Clip(40), Wave(40), m_folder.Write("decoded.wmf")})
            Add(file);
        for (const char *file : {"1.cdp", EndlessDelay, "1.cac", "Hello.msg", " .qus"})
            Add(file);
        PageOf(Table().NumberCount).QuestionText = "Who?|Ann||1|1";
        Add(Text("No page")).Page = 0;
        AddTable();
    }
};

TEST_F(Stopping, IsSafeInEveryKindOfNumber)
{
    AddAllThatTakeTime();
    for (int number = 1; number <= Table().NumberCount; ++number) {
        for (const int turns : {0, 1, 3, 30}) {
            SCOPED_TRACE(Number(number).File.toStdString());
            StopWhen([this, left = turns]() mutable { return !m_reached.empty() && left-- == 0; });
            Run(QString("Run %1\nDelay 9999\nRun 1-").arg(number));
            EXPECT_EQ(m_reached, Numbers{number});
            ExpectAllOver();
            m_reached.clear();
        }
    }
}

TEST_F(Stopping, AStoppedShowDoesNotWakeInsideTheNext)
{
    Add(EndlessDelay, "2");
    Add(Picture(Qt::red));
    Add(Picture(Qt::green));
    WhenReached(1, [this] { Run("Run 3"); });
    Run();
    EXPECT_EQ(m_reached, Numbers{3});
    EXPECT_EQ(ColorAt(Inside), QColor(Qt::green));
    EXPECT_TRUE(m_player.IsRunning());
}

TEST_F(Stopping, EndsTheSearchForAMissingFile)
{
    m_project.SetPath(m_folder.Path("show.shw"));
    for (int i = 0; i < 20; ++i)
        m_folder.Write(QString("%1/other").arg(i));
    Add("never there.bmp");
    StopWhen([] { return VisibleWindow("FormTop"); });
    Run();
    EXPECT_EQ(m_reached, Numbers{});
    EXPECT_FALSE(VisibleWindow("FormTop"));
    ExpectAllOver();
}

TEST_F(Stopping, UnwindsClicksNestedBeyondTheLimit)
{
    constexpr int Clicks = 300;
    Add(Picture(Qt::red), "2,1");
    Add(EndlessDelay);
    int clicks = 0;
    std::function<void()> clickAgain = [&] {
        if (++clicks > Clicks)
            return m_player.EndRun();
        Click(Inside);
        When([] { return true; }, clickAgain);
    };
    WhenReached(2, clickAgain);
    Run();
    EXPECT_EQ(TimesReached(1), 1);
    EXPECT_THAT(TimesReached(2), testing::AllOf(testing::Gt(100), testing::Lt(Clicks)));
    ExpectAllOver();
}

TEST_F(Stopping, DropsAClickThatHasNotRunYet)
{
    Add(Hypertext("##Link|R1|"));
    Run();
    Click(FirstWord);
    m_player.EndRun();
    ExpectAllOver();
}

TEST_F(Stopping, ClosesTheSaveQuestionOfASwitchAndKeepsTheProject)
{
    Add(Marker);
    SaveAs("next.shw");
    QDir::setCurrent(m_folder.Path());
    Add("255.cor");
    m_project.MarkChanged();
    StopWhen(&QApplication::activeModalWidget);
    Run("Run next.shw");
    ExpectAllOver();
    EXPECT_EQ(Number(1).File, "255.cor");
}

TEST_F(Stopping, EscapeOnTwoBoxesInARowLeavesALoopOfBoxes)
{
    Add(" .qus");
    PageOf(1).QuestionText = "Who?|Ann|||1";
    std::function<void()> escape = [&] {
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        if (m_player.IsRunning())
            When(&QApplication::activeModalWidget, escape);
    };
    When(&QApplication::activeModalWidget, escape);
    Run();
    EXPECT_GE(std::ssize(m_reached), 2);
    ExpectAllOver();
}

} // namespace
} // namespace vantrell
