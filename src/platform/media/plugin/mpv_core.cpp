#include "platform/media/plugin/mpv_core.h"

#include "platform/desktop/failure.h"
#include "platform/media/plugin/cd_track.h"
#include "platform/media/plugin/midi_song.h"

#include <QDataStream>
#include <QFile>

#include <mpv/stream_cb.h>

#include <algorithm>
#include <array>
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
    // The software renderer aborts on a clip that is marked as turned on its side.
    {"video-rotate", "no"},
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
    // Left to guess, it would take a file for a playlist, and follow that even to the network.
    {"demuxer", "lavf"},
    {"demuxer-lavf-o",
     "format_whitelist=[avi,mov,mpeg,mpegts,mpegvideo,mp3,flic,wav],protocol_whitelist=none"},
};

constexpr Option StreamOptions[] = {
    {"demuxer-lavf-format", "wav"},
    {"demuxer-lavf-probe-info", "no"},
};

constexpr Option SoundOptions[] = {{"vid", "no"}};

void Require(bool succeeded)
{
    if (!succeeded)
        throw Failure("The playback library cannot be started.");
}

void SetOptions(mpv_handle *handle, std::span<const Option> options)
{
    for (const Option &option : options)
        Require(mpv_set_option_string(handle, option.Name, option.Value) >= 0);
}

/// Passes a PcmStream off as a wav file. The reader that libmpv has for bare samples would do
/// without, but it ends with a burst of noise.
QByteArray EndlessWaveHeader()
{
    constexpr quint32 UnknownSize = 0xffffffff;
    constexpr quint16 Pcm = 1;
    constexpr quint16 Channels = 2;
    constexpr quint16 BitsPerSample = 16;

    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto beginChunk = [&out](QByteArrayView ids, quint32 size) {
        out.writeRawData(ids.data(), int(ids.size()));
        out << size;
    };
    beginChunk("RIFF", UnknownSize);
    beginChunk("WAVEfmt ", 16);
    out << Pcm << Channels << quint32(PcmStream::FramesPerSecond)
        << quint32(PcmStream::FramesPerSecond * PcmStream::BytesPerFrame)
        << quint16(PcmStream::BytesPerFrame) << BitsPerSample;
    beginChunk("data", UnknownSize);
    return header;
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
    : m_stream(StreamOf(source)), m_location(QFile::encodeName(source.Path)), m_handle(mpv_create())
{
    Require(m_handle != nullptr);
    SetOptions(Handle(), CommonOptions);
    if (source.Kind != MediaSource::Type::Clip)
        SetOptions(Handle(), SoundOptions);
    if (m_stream)
        ServeStream();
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
        core->m_unreadSound = EndlessWaveHeader();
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
