#pragma once

#include "base/owned.h"
#include "platform/media/plugin/pcm_stream.h"

#include <QByteArray>
#include <QString>

#include <fluidsynth.h>

#include <optional>

namespace vantrell {

/// The standard MIDI data of a mid or rmi file; nothing for any other file.
std::optional<QByteArray> ReadMidiData(const QString &path);

/// A song played on the system's General MIDI sound font.
class MidiSong final : public PcmStream
{
public:
    /// Throws Failure.
    explicit MidiSong(QByteArray midiData);

    void Rewind() override;
    QByteArray NextPiece() override;

private:
    bool IsPlaying() const;
    void LoadSoundFont();
    QByteArray Synthesize();

    const QByteArray m_midiData;
    Owned<fluid_settings_t, delete_fluid_settings> m_settings;
    Owned<fluid_synth_t, delete_fluid_synth> m_synth;
    Owned<fluid_player_t, delete_fluid_player> m_player;
    int m_lastTick = 0;
};

} // namespace vantrell
