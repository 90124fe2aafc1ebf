#include "platform/media/plugin/mpv_core.h"

#include "platform/desktop/failure.h"
#include "platform/media/plugin/cd_track.h"
#include "platform/media/plugin/midi_song.h"

#include <QFile>

#include <alsa/asoundlib.h>
#include <mpv/stream_cb.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <span>
#include <utility>

namespace vantrell {

namespace {

struct Option
{
    const char *Name;
    const char *Value;
};

constexpr Option CommonOptions[] = {
    {"pause", "yes"},
    {"vo", "libmpv"},
    {"keepaspect", "no"},
    {"video-timing-offset", "0"},
    {"osd-level", "0"},
    {"sid", "no"},
    {"audio-display", "no"},
    {"audio-client-name", "Vantrell"},
    // PipeWire answers as either of the first two. The last keeps time without a device.
    {"ao", "pulse,alsa,null"},
    // Otherwise the end is reported while the last of the sound is still to be heard.
    {"gapless-audio", "no"},
    {"cache", "no"},
    // Neither the user's own settings nor any script takes part.
    {"config", "no"},
    {"load-scripts", "no"},
    {"load-auto-profiles", "no"},
    {"load-osd-console", "no"},
    {"load-stats-overlay", "no"},
    {"osc", "no"},
    {"ytdl", "no"},
    // Nothing that lies beside the file, or is named in it, is opened.
    {"access-references", "no"},
    {"autoload-files", "no"},
    {"audio-file-auto", "no"},
    {"cover-art-auto", "no"},
    {"sub-auto", "no"},
};

// Left to guess, libmpv takes a file for a playlist and follows it to other files and the network.
constexpr Option FileOptions[] = {
    {"demuxer", "lavf"},
    {"demuxer-lavf-o",
     "format_whitelist=[avi,mov,mpeg,mpegts,mpegvideo,flic,wav],protocol_whitelist=none"},
};

// The defaults of this reader are the format of a PcmStream.
constexpr Option StreamOptions[] = {{"demuxer", "rawaudio"}};
constexpr Option SoundOptions[] = {{"vid", "no"}};

void Require(bool succeeded)
{
    if (!succeeded)
        throw Failure("The playback library cannot be started.");
}

void IgnoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

mpv_handle *NewHandle()
{
    // Without a sound card, ALSA would fill the terminal at every sound.
    static std::once_flag alsaIsQuiet;
    std::call_once(alsaIsQuiet, snd_lib_error_set_handler, IgnoreAlsaError);
    return mpv_create();
}

void SetOptions(mpv_handle *handle, std::span<const Option> options)
{
    for (const Option &option : options)
        Require(mpv_set_option_string(handle, option.Name, option.Value) >= 0);
}

/// Null for a source that libmpv reads by itself.
std::unique_ptr<PcmStream> StreamOf(const MediaSource &source)
{
    if (source.Kind == MediaSource::Type::CdTrack)
        return std::make_unique<CdTrack>(source.Path, source.Track);
    if (std::optional<QByteArray> midiData = ReadMidiData(source.Path))
        return std::make_unique<MidiSong>(std::move(*midiData));
    return nullptr;
}

} // namespace

MpvCore::MpvCore(const MediaSource &source)
    : m_stream(StreamOf(source)), m_location(QFile::encodeName(source.Path)), m_handle(NewHandle())
{
    Require(m_handle != nullptr);
    SetOptions(Handle(), CommonOptions);
    if (source.Kind != MediaSource::Type::Clip)
        SetOptions(Handle(), SoundOptions);
    if (m_stream)
        ServeStream();
    else
        SetOptions(Handle(), FileOptions);
    Require(mpv_initialize(Handle()) >= 0);
}

void MpvCore::Load()
{
    std::array<const char *, 3> command = {"loadfile", m_location.constData(), nullptr};
    mpv_command_async(Handle(), 0, command.data());
}

void MpvCore::Set(const char *property, const QByteArray &value)
{
    const char *text = value.constData();
    mpv_set_property_async(Handle(), 0, property, MPV_FORMAT_STRING, &text);
}

QByteArray MpvCore::Get(const QByteArray &property) const
{
    const Owned<char, mpv_free> value(mpv_get_property_string(Handle(), property.constData()));
    return value.get();
}

void MpvCore::ServeStream()
{
    const auto open = [](void *self, char *, mpv_stream_cb_info *info) {
        auto *core = static_cast<MpvCore *>(self);
        core->m_stream->Rewind();
        core->m_unreadSound.clear();
        info->cookie = core;
        info->read_fn = [](void *cookie, char *buffer, uint64_t size) -> int64_t {
            return static_cast<MpvCore *>(cookie)->ReadStream(buffer, qsizetype(size));
        };
        info->close_fn = [](void *) {};
        return 0;
    };
    Require(mpv_stream_cb_add_ro(Handle(), "pcm", this, open) >= 0);
    SetOptions(Handle(), StreamOptions);
    m_location = "pcm://";
}

qsizetype MpvCore::ReadStream(char *buffer, qsizetype size)
{
    if (m_unreadSound.isEmpty())
        m_unreadSound = m_stream->NextPiece();
    const qsizetype count = std::min(size, m_unreadSound.size());
    std::copy_n(m_unreadSound.constData(), count, buffer);
    m_unreadSound.remove(0, count);
    return count;
}

} // namespace vantrell
