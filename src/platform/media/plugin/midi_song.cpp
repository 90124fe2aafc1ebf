#include "platform/media/plugin/midi_song.h"

#include "platform/desktop/failure.h"

#include <QFile>
#include <QtEndian>

#include <utility>

namespace vantrell {

namespace {

constexpr qsizetype RiffHeaderSize = 12;
constexpr qsizetype ChunkHeaderSize = 8;
constexpr qint64 LargestSong = 16 << 20;
constexpr int FramesPerPiece = 512;

// FluidSynth's own 0.2 is far quieter than a wave file; much more clips in loud passages.
constexpr double Gain = 0.5;

QByteArray DataChunkOf(const QByteArray &riff)
{
    for (qsizetype at = RiffHeaderSize; at + ChunkHeaderSize <= riff.size();) {
        const qsizetype size = qFromLittleEndian<quint32>(riff.constData() + at + 4);
        if (riff.mid(at, 4) == "data")
            return riff.mid(at + ChunkHeaderSize, size);
        at += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

fluid_settings_t *NewSettings()
{
    fluid_settings_t *settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", PcmStream::FramesPerSecond);
    fluid_settings_setnum(settings, "synth.gain", Gain);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    return settings;
}

} // namespace

std::optional<QByteArray> ReadMidiData(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.peek(RiffHeaderSize);
    if (header.startsWith("MThd"))
        return file.read(LargestSong);
    if (header.startsWith("RIFF") && header.endsWith("RMID"))
        return DataChunkOf(file.read(LargestSong));
    return std::nullopt;
}

MidiSong::MidiSong(QByteArray midiData)
    : m_midiData(std::move(midiData)), m_settings(NewSettings()),
      m_synth(new_fluid_synth(m_settings.get()))
{
    LoadSoundFont();
    Rewind();
    // The player reads its song only when the first sound is asked for, and takes any garbage
    // for a song of no length. One that is cut off in a later track it just does not play.
    Synthesize();
    m_lastTick = fluid_player_get_total_ticks(m_player.get());
    if (m_lastTick <= 0 || !IsPlaying())
        throw Failure("The MIDI file is damaged or empty.");
}

void MidiSong::Rewind()
{
    m_player.reset();
    fluid_synth_system_reset(m_synth.get());
    m_player.reset(new_fluid_player(m_synth.get()));
    fluid_player_add_mem(m_player.get(), m_midiData.constData(), m_midiData.size());
    fluid_player_play(m_player.get());
}

QByteArray MidiSong::NextPiece()
{
    // The player itself reports the end only seconds after the last tick.
    const bool isOver = fluid_player_get_current_tick(m_player.get()) >= m_lastTick || !IsPlaying();
    return isOver ? QByteArray() : Synthesize();
}

bool MidiSong::IsPlaying() const
{
    return fluid_player_get_status(m_player.get()) == FLUID_PLAYER_PLAYING;
}

void MidiSong::LoadSoundFont()
{
    char *path = nullptr;
    fluid_settings_getstr_default(m_settings.get(), "synth.default-soundfont", &path);
    if (!m_synth || !path || fluid_synth_sfload(m_synth.get(), path, 1) == FLUID_FAILED)
        throw Failure("No General MIDI sound font is installed.");
}

QByteArray MidiSong::Synthesize()
{
    QByteArray piece(qsizetype(FramesPerPiece) * BytesPerFrame, 0);
    fluid_synth_write_s16(m_synth.get(), FramesPerPiece, piece.data(), 0, 2, piece.data(), 1, 2);
    return piece;
}

} // namespace vantrell
