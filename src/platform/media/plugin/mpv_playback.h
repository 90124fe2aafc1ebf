#pragma once

#include "platform/media/playback.h"
#include "platform/media/plugin/frame_renderer.h"
#include "platform/media/plugin/mpv_core.h"

#include <QSize>
#include <QTransform>

#include <atomic>
#include <stop_token>

namespace vantrell {

/// Plays one source, and turns the events of libmpv into news for a listener.
class MpvPlayback final : public Playback
{
public:
    /// Throws Failure.
    MpvPlayback(const MediaSource &source, PlaybackListener &listener);

    /// Opens the source and serves it until the stop. Throws Failure only when it cannot be opened.
    void Run(const std::stop_token &stop);

    void Play() override;
    void Stop() override;
    void SetGain(double gain) override;

private:
    void Handle(const mpv_event &event);
    void FinishOpening();
    void FinishPlaying(const mpv_event_end_file &end);
    bool HasPictureTrack() const;
    void TakeFrame();

    PlaybackListener &m_listener;
    const bool m_isClip;
    MpvCore m_core;
    FrameRenderer m_renderer;
    QSize m_storedSize;
    QTransform m_upright; ///< turns the frames of a clip that was filmed on its side
    bool m_isOpen = false;
    std::atomic<bool> m_isAtEnd = false;
};

} // namespace vantrell
