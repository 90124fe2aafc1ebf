#include "player/show_sounds.h"

#include "platform/desktop/failure.h"

namespace vantrell {

ShowSounds::ShowSounds(const ShowContext &context) : m_context(context)
{
    for (Channel *channel : {&m_midi, &m_wave}) {
        QObject::connect(&channel->Sound, &SoundElement::Ended, &channel->Sound,
                         [this, channel] { m_context.PostList(channel->RunLink); });
    }
}

void ShowSounds::PlayMusic(const NumberRecord &record)
{
    Channel &channel = ExtensionOf(record.File) == "wav" ? m_wave : m_midi;
    channel.Sound.Close();
    channel.RunLink = record.RunLink;
    channel.Sound.SetRepeat(record.PlayMode != 0);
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
