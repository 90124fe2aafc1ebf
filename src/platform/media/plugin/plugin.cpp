#include "platform/desktop/failure.h"
#include "platform/media/playback.h"
#include "platform/media/plugin/mpv_playback.h"

namespace vantrell {

void RunPlayback(const MediaSource &source, PlaybackListener &listener, const std::stop_token &stop)
{
    try {
        MpvPlayback(source, listener).Run(stop);
    } catch (const Failure &failure) {
        listener.OnFailed(failure.Description());
    }
}

} // namespace vantrell
