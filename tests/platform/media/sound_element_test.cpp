#include "platform/media/sound_element.h"
#include "support/bytes.h"

#include "platform/desktop/failure.h"
#include "platform/desktop/waiting.h"
#include "support/controls.h"
#include "support/media_fixtures.h"
#include "support/scratch_folder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace vantrell {
namespace {

class SoundElementTest : public testing::Test
{
protected:
    /// Runs a step as the first event of the next wait.
    static void WhileOpening(auto step)
    {
        QMetaObject::invokeMethod(qApp, step, Qt::QueuedConnection);
    }

    bool PlaysToEnd()
    {
        m_ends.clear();
        m_sound->Play();
        return Eventually([this] { return m_sound->IsStopped(); }) && m_ends.count() == 1;
    }

    static bool EverythingWindsDown()
    {
        return Eventually([] { return qApp->findChildren<QThread *>().isEmpty(); });
    }

    ScratchFolder m_folder;
    const QString m_path = m_folder.Write("tone.wav", WaveFile(50ms));
    std::unique_ptr<SoundElement> m_sound = std::make_unique<SoundElement>();
    QSignalSpy m_ends{m_sound.get(), &SoundElement::Ended};
};

TEST_F(SoundElementTest, KeepsRealTimeWithoutADevice)
{
    for (const auto makeFile : {WaveFile, MidiFile, RmiFile}) {
        m_sound->Open(m_folder.Write("sound", makeFile(700ms)));
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(PlaysToEnd());
        EXPECT_GE(clock.elapsed(), 600);
    }
}

TEST_F(SoundElementTest, RefusesWhatCannotBePlayed)
{
    const QByteArray lacksSecondTrack = Patched(MidiFile(1s), 8, Hex("0001 0002"));
    for (const QByteArray &bytes :
         {QByteArray("MThd and then nonsense"), lacksSecondTrack, MidiFile(1s).left(20),
          RmiFile(1s).left(20), WaveFile(0ms), WaveFile(1s).left(20)})
        EXPECT_THROW(m_sound->Open(m_folder.Write("sound", bytes)), Failure) << bytes.toStdString();
    EXPECT_TRUE(EverythingWindsDown());
    EXPECT_EQ(m_ends.count(), 0);
}

TEST_F(SoundElementTest, AReplayThatFailsStopsWithoutAnEnd)
{
    m_sound->Open(m_path);
    ASSERT_TRUE(PlaysToEnd());
    QFile::remove(m_path);
    m_sound->Play();
    EXPECT_TRUE(Eventually([this] { return m_sound->IsStopped(); }));
    EXPECT_EQ(m_ends.count(), 1);
}

TEST_F(SoundElementTest, AnEndThatIsOnItsWayDoesNotReachTheNextSound)
{
    m_sound->Open(m_path);
    m_sound->Play();
    QThread::msleep(500);
    m_sound->Close();
    m_sound->Open(m_folder.Write("long.mid", MidiFile(30min)));
    m_sound->Play();
    YieldToEvents();
    EXPECT_FALSE(m_sound->IsStopped());
    EXPECT_EQ(m_ends.count(), 0);
}

TEST_F(SoundElementTest, OpeningGivesWayToWhatHappensMeanwhile)
{
    WhileOpening([this] { m_sound->Open(m_path); });
    EXPECT_THROW(m_sound->Open(m_path), Failure);
    EXPECT_TRUE(PlaysToEnd()) << "the later sound has the element";

    std::stop_source stop;
    WhileOpening([&stop] { stop.request_stop(); });
    EXPECT_THROW(m_sound->Open(m_path, stop.get_token()), Failure);
    EXPECT_TRUE(EverythingWindsDown());

    WhileOpening([this] { m_sound.reset(); });
    EXPECT_THROW(m_sound->Open(m_path), Failure);
    EXPECT_TRUE(EverythingWindsDown());
}

} // namespace
} // namespace vantrell
