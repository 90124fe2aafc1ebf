#include "platform/desktop/failure.h"
#include "platform/media/clip_element.h"
#include "platform/media/sound_element.h"
#include "platform/media/sound_server.h"
#include "support/controls.h"
#include "support/media_fixtures.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace vantrell {
namespace {

class Hearing : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_server.Start()); }

    static void PlayToEnd(auto &element)
    {
        element.Play();
        ASSERT_TRUE(Eventually([&] { return element.IsStopped(); }));
    }

    /// The recording keeps its order, so anything louder that came before is found out too.
    void ExpectPeak(int peak)
    {
        constexpr int Tolerance = TonePeak / 50;
        EXPECT_NEAR(m_server.PeakOnceAbove(peak - Tolerance), peak, Tolerance);
    }

    SoundServer m_server;
    ScratchFolder m_folder;
    SoundElement m_sound;
};

TEST_F(Hearing, AWaveIsAsLoudAsItsVolume)
{
    m_sound.SetVolume(0);
    m_sound.Open(m_folder.Write("tone.wav", WaveFile(400ms)));
    PlayToEnd(m_sound);

    for (const int volume : {10, 50, 100}) {
        m_sound.SetVolume(volume);
        PlayToEnd(m_sound);
        ExpectPeak(TonePeak * volume / 100);
    }
}

TEST_F(Hearing, AClipHasSound)
{
    ClipElement clip;
    clip.Open(m_folder.Write("clip.avi", ClipFile({Qt::red, Qt::blue}, 200ms)));
    clip.SetVolume(50);
    PlayToEnd(clip);
    ExpectPeak(TonePeak / 2);
}

TEST_F(Hearing, AMidiSongSoundsAgainWhenReplayed)
{
    m_sound.Open(m_folder.Write("note.mid", MidiFile(400ms)));
    m_sound.SetVolume(0);
    PlayToEnd(m_sound);
    m_sound.SetVolume(100);
    PlayToEnd(m_sound);
    m_server.PeakOnceAbove(TonePeak / 20);
}

TEST_F(Hearing, OnlyTheChosenTrackOfACdIsPlayed)
{
    m_folder.Write("disc.bin", ToneSamples(1s) + ToneSamples(1s, TonePeak / 4) + ToneSamples(1s));
    const QString disc = m_folder.Write("disc.cue", R"(FILE "disc.bin" BINARY
        TRACK 01 AUDIO
            INDEX 01 00:00:00
        TRACK 02 AUDIO
            INDEX 01 00:01:00
        TRACK 03 AUDIO
            INDEX 01 00:02:00
)");
    m_sound.OpenCdTrack(2, {}, disc);
    PlayToEnd(m_sound);
    ExpectPeak(TonePeak / 4);

    m_sound.OpenCdTrack(3, {}, disc);
    PlayToEnd(m_sound);
    ExpectPeak(TonePeak);

    for (const int track : {0, 4, 258})
        EXPECT_THROW(m_sound.OpenCdTrack(track, {}, disc), Failure) << track;
    EXPECT_THROW(m_sound.OpenCdTrack(1, {}, m_folder.Path("none.cue")), Failure);
}

TEST_F(Hearing, SoundsPlayAtOnce)
{
    const QString tone = m_folder.Write("tone.wav", WaveFile(400ms));
    SoundElement steady;
    // Samples that are all the same add to the tone whatever its phase.
    QByteArray level = WaveFile(400ms);
    const qsizetype headerSize = level.size() - ToneSamples(400ms).size();
    level = level.left(headerSize).leftJustified(level.size(), 0x10);
    steady.Open(m_folder.Write("level.wav", level));
    m_sound.Open(tone);

    for (SoundElement *sound : {&steady, &m_sound}) {
        sound->SetRepeat(true);
        sound->Play();
    }
    ExpectPeak(TonePeak + 0x1010);
}

} // namespace
} // namespace vantrell
