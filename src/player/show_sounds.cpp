#include "player/show_sounds.h"

#include "platform/desktop/failure.h"

namespace vantrell {

ShowSounds::Channel::Channel(const ShowContext &context) : AtEnd(context)
{
    QObject::connect(&Sound, &SoundElement::Ended, &Sound, [this] { AtEnd.Trigger(); });
}

ShowSounds::ShowSounds(const ShowContext &context)
    : m_context(context), m_midi(context), m_wave(context)
{}

void ShowSounds::PlayMusic(const NumberRecord &record)
{
    Channel &channel = ExtensionOf(record.File) == "wav" ? m_wave : m_midi;
    const bool repeats = record.PlayMode != 0;
    channel.AtEnd.Set(record.RunLink, repeats);
    channel.Sound.SetRepeat(repeats);
    channel.Sound.SetVolume(record.Volume);
    if (SkipOnFailure([&] { channel.Sound.Open(record.File, m_context.Stop); }))
        channel.Sound.Play();
}

void ShowSounds::PlayCdTrack(int track)
{
    if (SkipOnFailure([&] { m_cd.OpenCdTrack(track, m_context.Stop); }))
        m_cd.Play();
}

void ShowSounds::CloseAll()
{
    for (SoundElement *sound : {&m_midi.Sound, &m_wave.Sound, &m_cd})
        sound->Close();
}

} // namespace vantrell
