#include "player/player_fixture.h"

#include "platform/media/clip_element.h"
#include "support/media_fixtures.h"

#include <QSignalSpy>

namespace vantrell {
namespace {

using namespace std::chrono_literals;
using EndOfPlay = PlayerFixture;

TEST_F(EndOfPlay, AClipStaysGoesOrRepeatsByItsModeAndRunsItsList)
{
    Add(Clip(40)).EndRunLink = "2";
    Add(Marker);
    for (const int mode : {PlayOnce, DisappearAfterPlay, PlayContinuously}) {
        Number(1).PlayMode = mode;
        Run("Run 1");
        ASSERT_TRUE(Reaches(2, mode == PlayContinuously ? 3 : 1));
        EXPECT_EQ(Shown(), mode == DisappearAfterPlay ? "" : "VIDEO1(1)");
        EXPECT_EQ(Element<ClipElement>("VIDEO1(1)").IsStopped(), mode != PlayContinuously);
    }
}

TEST_F(EndOfPlay, AWaveAndASongPlaySideBySideEachWithItsOwnList)
{
    Add(Wave(40), "3").PlayMode = 1;
    Add(m_folder.Write("song.mid", MidiFile(40ms)), "4");
    Add(Marker);
    Add(Marker);
    Run("Run 1,2");
    ASSERT_TRUE(Reaches(4));
    EXPECT_TRUE(Reaches(3, TimesReached(3) + 2));
}

TEST_F(EndOfPlay, ASoundThatIsTakenOverOrHiddenFallsSilent)
{
    Add(Wave(40), "4").PlayMode = 1;
    Add(Wave(400), "5");
    Add("1.cdp");
    Add(Marker);
    Add(Marker);
    Add(Clip(400)).EndRunLink = "5";
    for (const QString script : {"Run 1,2", "Run 1\nHide 3\nRun 6"}) {
        Run(script);
        const auto laps = TimesReached(4);
        ASSERT_TRUE(Reaches(5));
        EXPECT_LE(TimesReached(4), laps + 1) << script;
    }
}

TEST_F(EndOfPlay, AClipThatRunsItselfLoopsWithoutNesting)
{
    Add(Clip(20)).EndRunLink = "1";
    Run();
    ASSERT_TRUE(Reaches(1, 20));
    EXPECT_LE(m_stackDepths.size(), 4);
}

TEST_F(EndOfPlay, LapsDoNotPileUpOnAListThatOutlastsThem)
{
    Add(Clip(20)).EndRunLink = "2";
    Number(1).PlayMode = PlayContinuously;
    Add(EndlessDelay);
    WhenReached(2, [this] {
        const QSignalSpy laps(&Element<ClipElement>("VIDEO1(1)"), &ClipElement::Ended);
        EXPECT_TRUE(Eventually([&laps] { return laps.size() >= 5; }));
        m_player.EndRun();
    });
    Run("Run 1");
    ASSERT_TRUE(Eventually([this] { return !m_player.IsRunning(); }));
    EXPECT_EQ(m_reached, (Numbers{1, 2}));
}

} // namespace
} // namespace vantrell
