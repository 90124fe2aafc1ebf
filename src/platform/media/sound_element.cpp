#include "platform/media/sound_element.h"

#include "platform/desktop/paths.h"
#include "platform/media/playback.h"

namespace vantrell {

void SoundElement::Open(const QString &path, const std::stop_token &stop)
{
    // A missing file, too, ends the sound before it.
    Close();
    Transport::Open({MediaSource::Type::Sound, RequireFile(path)}, stop);
}

void SoundElement::OpenCdTrack(int track, const std::stop_token &stop, const QString &cueSheet)
{
    Transport::Open({MediaSource::Type::CdTrack, cueSheet, track}, stop);
}

} // namespace vantrell
