#pragma once

#include <QImage>
#include <QObject>

#include <stop_token>

namespace vantrell {

class Playback;
class PlaybackThread;
struct MediaSource;

/// What clips and sounds have in common: one open source, which plays, stops, repeats and ends.
/// Without a sound device it keeps real time all the same.
class Transport : public QObject
{
    Q_OBJECT

public:
    explicit Transport(QObject *parent = nullptr);
    ~Transport() override;

    /// Closes what was open, and leaves the source stopped at its start. Throws Failure.
    ///
    /// Events run meanwhile. When one of them closes, reopens or deletes the transport, or
    /// requests the stop, this call throws as well; so when it returns, the transport is still
    /// there and holds this source.
    void Open(const MediaSource &source, const std::stop_token &stop);

    /// Returns at once, and nothing is signalled afterwards. Volume and repeat are kept.
    void Close();

    /// Goes on from where it was stopped; after the end, from the start. Does nothing while
    /// nothing is open.
    void Play();

    /// Holds the position and the picture. This is not an end of play.
    void Stop();

    /// False only between Play() and a stop, a close or the last end.
    bool IsStopped() const { return m_stopped; }

    void SetRepeat(bool repeat) { m_repeat = repeat; }

    /// From 0, silent, over 50, half the amplitude, to 100, as recorded and the default.
    void SetVolume(int volume);

    /// The current picture of a clip in its native size; null when there is none.
    QImage Frame() const;

signals:
    void FrameChanged();

    /// The source has played to its end. One that repeats signals the end of every lap, with the
    /// next lap already under way.
    ///
    /// A slot may close, reopen or delete the transport. It may also wait, and everything plays
    /// and signals on meanwhile, so it can be entered again before it has returned.
    void Ended();

private:
    void WaitUntilOpen(const std::stop_token &stop);
    void TakeControls(Playback *playback);
    void FinishLap();

    PlaybackThread *m_thread = nullptr;
    Playback *m_playback = nullptr;
    int m_volume = 100;
    bool m_repeat = false;
    bool m_stopped = true;
};

} // namespace vantrell
