#include "platform/media/transport.h"

#include "platform/desktop/failure.h"
#include "platform/desktop/waiting.h"
#include "platform/media/playback_thread.h"

#include <algorithm>
#include <chrono>
#include <utility>

using namespace std::chrono_literals;

namespace vantrell {

namespace {

// Long enough for a CD drive to spin up.
constexpr auto OpeningDeadline = 60s;

} // namespace

Transport::Transport(QObject *parent) : QObject(parent) {}

Transport::~Transport()
{
    blockSignals(true);
    Close();
}

void Transport::Open(const MediaSource &source, const std::stop_token &stop)
{
    Close();
    m_thread = new PlaybackThread(source);
    connect(m_thread, &PlaybackThread::Opened, this, &Transport::TakeControls);
    connect(m_thread, &PlaybackThread::FrameChanged, this, &Transport::FrameChanged);
    connect(m_thread, &PlaybackThread::Ended, this, &Transport::FinishLap);
    connect(m_thread, &PlaybackThread::Failed, this, &Transport::Stop);
    m_thread->start();
    WaitUntilOpen(stop);
}

void Transport::Close()
{
    if (!m_thread)
        return;
    Stop();
    m_playback = nullptr;
    std::exchange(m_thread, nullptr)->Abandon();
    emit FrameChanged();
}

void Transport::Play()
{
    if (!m_playback)
        return;
    m_stopped = false;
    m_playback->Play();
}

void Transport::Stop()
{
    m_stopped = true;
    if (m_playback)
        m_playback->Stop();
}

void Transport::SetVolume(int volume)
{
    m_volume = std::clamp(volume, 0, 100);
    if (m_playback)
        m_playback->SetGain(m_volume / 100.0);
}

QImage Transport::Frame() const
{
    return m_thread ? m_thread->Frame() : QImage();
}

void Transport::WaitUntilOpen(const std::stop_token &stop)
{
    Waiter waiter;
    QString reason = "Opening took too long.";
    const QObject thisWait;
    connect(m_thread, &PlaybackThread::Opened, &thisWait, [&waiter] { waiter.Wake(); });
    connect(m_thread, &PlaybackThread::Failed, &thisWait, [&](const QString &given) {
        reason = given;
        waiter.Wake();
    });
    const std::stop_token closed = m_thread->AbandonToken();
    const std::stop_callback onClose(closed, [&waiter] { waiter.Wake(); });

    const bool answered = waiter.Wait(stop, QDeadlineTimer(OpeningDeadline));

    // Once closed, this object may be gone or hold somebody else's source.
    if (closed.stop_requested() || stop.stop_requested())
        reason = "Opening was stopped.";
    else if (answered && m_playback)
        return;
    if (!closed.stop_requested())
        Close();
    throw Failure(reason);
}

void Transport::TakeControls(Playback *playback)
{
    m_playback = playback;
    SetVolume(m_volume);
}

void Transport::FinishLap()
{
    // A stop can overtake the news of the end.
    if (m_stopped)
        return;
    if (m_repeat)
        Play();
    else
        Stop();
    emit Ended();
}

} // namespace vantrell
