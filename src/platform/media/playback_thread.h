#pragma once

#include "platform/media/playback.h"

#include <QImage>
#include <QMutex>
#include <QThread>

#include <functional>
#include <stop_token>

namespace vantrell {

/// Runs one source in the plug-in, so that neither opening nor closing it holds up the windows.
/// Its signals come on the windows' thread.
///
/// It belongs to the application: once abandoned it winds down and deletes itself, and the end of
/// the program waits for that.
class PlaybackThread final : public QThread, private PlaybackListener
{
    Q_OBJECT

public:
    explicit PlaybackThread(MediaSource source);
    ~PlaybackThread() override;

    /// Returns at once. No signal follows, and neither it nor its controls may be used again.
    void Abandon();

    /// Tells of Abandon(), even when the thread is gone.
    std::stop_token AbandonToken() const { return m_abandon.get_token(); }

    /// The newest frame; null for a sound.
    QImage Frame() const;

signals:
    void Opened(vantrell::Playback *playback);
    void FrameChanged();
    void Ended();
    void Failed(const QString &reason);

private:
    void run() override;

    void OnOpened(Playback &playback) override;
    void OnFrame(const QImage &frame) override;
    void OnEnded() override;
    void OnFailed(const QString &reason) override;
    void Post(std::function<void()> news);

    const MediaSource m_source;
    std::stop_source m_abandon;
    mutable QMutex m_frameMutex;
    QImage m_frame;
};

} // namespace vantrell
