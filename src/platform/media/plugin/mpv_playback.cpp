#include "platform/media/plugin/mpv_playback.h"

#include "platform/desktop/failure.h"

#include <cmath>

namespace vantrell {

namespace {

constexpr double NoTimeout = -1;

QString ReasonFor(int error)
{
    switch (error) {
    case MPV_ERROR_LOADING_FAILED:
        return "The file cannot be read.";
    case MPV_ERROR_UNKNOWN_FORMAT:
        return "The file is damaged, or in a format that cannot be played.";
    default:
        return "The file holds nothing that can be played.";
    }
}

} // namespace

MpvPlayback::MpvPlayback(const MediaSource &source, PlaybackListener &listener)
    : m_listener(listener), m_isClip(source.Kind == MediaSource::Type::Clip), m_core(source),
      m_renderer(m_core.Handle())
{}

void MpvPlayback::Run(const std::stop_token &stop)
{
    const std::stop_callback onStop(stop, [this] { mpv_wakeup(m_core.Handle()); });
    m_core.Load();
    while (!stop.stop_requested()) {
        Handle(*mpv_wait_event(m_core.Handle(), NoTimeout));
        if (m_renderer.IsFrameDue())
            TakeFrame();
    }
}

void MpvPlayback::Play()
{
    m_core.Set("pause", "no");
    // Loading again works for every source; seeking does not for animations and streams.
    if (m_isAtEnd.exchange(false))
        m_core.Load();
}

void MpvPlayback::Stop()
{
    m_core.Set("pause", "yes");
}

void MpvPlayback::SetGain(double gain)
{
    // libmpv takes a percentage and cubes it.
    m_core.Set("volume", QByteArray::number(100 * std::cbrt(gain)));
}

void MpvPlayback::Handle(const mpv_event &event)
{
    if (event.event_id == MPV_EVENT_PLAYBACK_RESTART && !m_isOpen)
        FinishOpening();
    else if (event.event_id == MPV_EVENT_END_FILE)
        FinishPlaying(*static_cast<const mpv_event_end_file *>(event.data));
}

void MpvPlayback::FinishOpening()
{
    if (m_isClip && HasPictureTrack()) {
        m_storedSize = {m_core.Get("video-dec-params/w").toInt(),
                        m_core.Get("video-dec-params/h").toInt()};
        if (m_storedSize.isEmpty())
            throw Failure("The pictures of the clip cannot be decoded.");
        m_upright.rotate(m_core.Get("current-tracks/video/demux-rotation").toInt());
        TakeFrame();
    } else if (m_core.Get("audio-params/samplerate").isEmpty()) {
        throw Failure(ReasonFor(MPV_ERROR_NOTHING_TO_PLAY));
    }
    m_isOpen = true;
    m_listener.OnOpened(*this);
}

void MpvPlayback::FinishPlaying(const mpv_event_end_file &end)
{
    if (!m_isOpen)
        throw Failure(ReasonFor(end.error));
    m_isAtEnd = true;
    if (end.reason == MPV_END_FILE_REASON_EOF)
        m_listener.OnEnded();
    else
        m_listener.OnFailed(ReasonFor(end.error));
}

bool MpvPlayback::HasPictureTrack() const
{
    const int count = m_core.Get("track-list/count").toInt();
    for (int track = 0; track < count; ++track) {
        if (m_core.Get("track-list/" + QByteArray::number(track) + "/type") == "video")
            return true;
    }
    return false;
}

void MpvPlayback::TakeFrame()
{
    if (m_storedSize.isEmpty())
        m_renderer.Skip();
    else
        m_listener.OnFrame(m_renderer.Render(m_storedSize).transformed(m_upright));
}

} // namespace vantrell
