#include "player/player_fixture.h"

#include "platform/desktop/twips.h"

#include <QElapsedTimer>
#include <QTest>

namespace vantrell {
namespace {

using SpecialKinds = PlayerFixture;

TEST_F(SpecialKinds, InformationHasTheIconOfItsPage)
{
    using enum MessageStyle;
    for (const MessageStyle style : {Plain, Information, Question, Exclamation, Critical}) {
        const int icon = Table().NumberCount;
        Add("See a.b, <i>now.msg");
        PageOf(icon + 1).MessageIcon = icon;
        m_answers->ExpectMessage("See a.b, <i>now", style, "Information");
    }
    Run();
}

TEST_F(SpecialKinds, AQuestionGivesHintsUntilItIsAnsweredLetterForLetter)
{
    Add(" .qus");
    Add(Marker);
    Add(Marker);
    PageOf(1).QuestionText = "Who?|Ann|Not Bob|2|3";
    const std::pair<std::optional<QString>, int> rows[] = {
        {"Ann", 2}, {"ann", 3}, {"Ann ", 3}, {std::nullopt, 3}};
    for (const auto &[reply, next] : rows) {
        m_answers->ExpectInput("Who?", "Question ", "?");
        m_answers->ExpectMessage("Not Bob", MessageStyle::Information, "Hint");
        m_answers->ExpectInput("Who?", "Question ", reply);
        Run("Run 1");
        EXPECT_EQ(m_reached, (Numbers{1, next})) << reply.value_or("cancelled");
    }

    PageOf(1).QuestionText = "Who?|Ann|||3";
    m_answers->ExpectInput("Who?", "Question ", "?");
    ExpectInformation("There are no helpful hints.");
    m_answers->ExpectInput("Who?", "Question ", "Ann");
    Run("Run 1");
    EXPECT_EQ(m_reached, Numbers{1});
}

TEST_F(SpecialKinds, ACommandRunsEachLineOnceBeforeTheNextNumber)
{
    Add("1.Mcr");
    Add(Marker);
    Add(Marker);
    PageOf(1).CommandText = "top\r\nvalue1=value1+5\r\nrun 3\r\ngo top";
    Run("Run 1-2");
    EXPECT_EQ(m_reached, (Numbers{1, 3, 2}));
    EXPECT_EQ(m_values[1], 5);
}

TEST_F(SpecialKinds, BackColorIsPlainOrShaded)
{
    for (const char *file : {"16711680.cor", "-101.cor", "-000.cor"})
        Add(file);
    Run("Run 2,1");
    EXPECT_EQ(ColorAt(Inside), QColor(Qt::blue));
    Run("Run 1,3");
    EXPECT_EQ(ColorAt(Inside), QColor(Qt::black));
    Run("Run 1,2");
    const QColor high = ColorAt({0, 0});
    EXPECT_EQ(high, QColor(240, 0, 240));
    EXPECT_LT(ColorAt(Inside).red(), high.red());
}

TEST_F(SpecialKinds, ADelayWaitsAndThenRunsItsList)
{
    Add("0.25.wai", "3");
    Add(Marker);
    Add(Marker);
    QElapsedTimer clock;
    clock.start();
    Run("Run 1-2");
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(m_reached, (Numbers{1, 3, 2}));
}

TEST_F(SpecialKinds, HidingEverythingLeavesTheBackgroundUnlessItIsNamed)
{
    for (const QString &file : {QString("255.cor"), Picture(Qt::green), Text("a")})
        Add(file);
    Add("0.hid");
    Add("1,3,999.hid");
    Run("Run 1-4");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(ColorAt(Inside), QColor(Qt::red));
    Run("Run 1-3,5");
    EXPECT_EQ(Shown(), "Image1(2)");
    EXPECT_EQ(ColorAt({0, 0}), ClearedGrey);
}

TEST_F(SpecialKinds, WaitClickHoldsTheShowAtItsPlaceUntilItIsClicked)
{
    Add("1.cac");
    Add(Marker);
    m_answers->ExpectWindow("waitcac", [this](QDialog &window) {
        EXPECT_EQ(window.windowTitle(), "Click to continue");
        EXPECT_EQ(window.pos() - m_player.Window().pos(), ToPixels(QPoint(600, 1500)));
        EXPECT_EQ(m_reached, Numbers{1});
        QTest::mouseClick(&Find(window, "picture"), Qt::LeftButton);
    });
    Run();
    EXPECT_EQ(m_reached, (Numbers{1, 2}));
    EXPECT_TRUE(m_player.IsRunning());

    m_answers->ExpectWindow("waitcac",
                            [](QDialog &window) { QTest::keyClick(&window, Qt::Key_Escape); });
    Run();
    EXPECT_EQ(m_reached, Numbers{1});
    EXPECT_FALSE(m_player.IsRunning());
}

} // namespace
} // namespace vantrell
