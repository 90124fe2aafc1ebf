#pragma once

#include "core/number_table.h"
#include "platform/media/sound_element.h"
#include "player/end_action.h"

namespace vantrell {

/// A show's MIDI song, wave sound and CD track, which play side by side. A number takes over from
/// the one before it of its own sort. Events run while one is opened; what fails stays silent.
class ShowSounds
{
public:
    explicit ShowSounds(const ShowContext &context);

    /// The number's list runs at each end of play.
    void PlayMusic(const NumberRecord &record);
    void PlayCdTrack(int track);
    void CloseAll();

private:
    struct Channel
    {
        explicit Channel(const ShowContext &context);

        SoundElement Sound;
        EndAction AtEnd;
    };

    const ShowContext &m_context;
    Channel m_midi;
    Channel m_wave;
    SoundElement m_cd;
};

} // namespace vantrell
