#include "platform/media/sound_server.h"

#include "support/controls.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace vantrell {

namespace {

constexpr qint64 SampleSize = sizeof(qint16);

QString Address()
{
    return qEnvironmentVariable("PULSE_SERVER");
}

} // namespace

SoundServer::~SoundServer()
{
    for (QProcess *process : {&m_recorder, &m_server}) {
        process->kill();
        process->waitForFinished();
    }
    QFile::remove(Address());
}

bool SoundServer::Start()
{
    m_server.start("pulseaudio",
                   {"-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1",
                    "--disable-shm", "--realtime=no", "--high-priority=no",
                    "--load=module-null-sink sink_name=room format=s16le rate=44100 norewinds=1",
                    "--load=module-native-protocol-unix auth-anonymous=1 socket=" + Address()});
    if (!m_server.waitForStarted())
        return false;
    return Eventually([this] {
        // The recorder gives up at once for as long as the server is not yet listening.
        if (m_recorder.state() == QProcess::NotRunning) {
            m_recorder.start("parec",
                             {"--device=room.monitor", "--format=s16le", "--latency-msec=20"});
        }
        return m_recorder.bytesAvailable() > 0;
    });
}

int SoundServer::PeakOnceAbove(int level)
{
    EXPECT_TRUE(Eventually([&] {
        Record();
        return m_peak > level;
    }));
    return m_peak;
}

void SoundServer::Record()
{
    while (m_recorder.bytesAvailable() >= SampleSize) {
        const auto sample = qFromLittleEndian<qint16>(m_recorder.read(SampleSize).constData());
        m_peak = std::max(m_peak, std::abs(sample));
    }
}

} // namespace vantrell
