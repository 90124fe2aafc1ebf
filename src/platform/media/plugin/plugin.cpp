#include "platform/desktop/failure.h"
#include "platform/media/playback.h"
#include "platform/media/plugin/mpv_playback.h"

#include <alsa/asoundlib.h>
#include <cdio/logging.h>
#include <fluidsynth.h>
#include <malloc.h>

extern "C" {
#include <libavutil/log.h>
}

#include <mutex>

namespace vantrell {

namespace {

/// Every source brings new threads, and the allocator gives those up to eight heaps a processor.
/// Left to tune itself, it keeps some megabytes of freed memory in each of them.
void KeepHeapsSmall()
{
    constexpr int LargestBlockInHeap = 32 << 20;
    constexpr int LargestFreeTail = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, LargestBlockInHeap);
    mallopt(M_TRIM_THRESHOLD, LargestFreeTail);
}

void IgnoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

/// Keeps the libraries off the terminal. The handler of libcdio would even end the program.
void SilenceLibraries()
{
    av_log_set_level(AV_LOG_QUIET);
    snd_lib_error_set_handler(IgnoreAlsaError);
    cdio_log_set_handler([](cdio_log_level_t, const char *) {});
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
}

void PrepareProcess()
{
    KeepHeapsSmall();
    SilenceLibraries();
    // FluidSynth only renders, and need not probe for sound devices.
    const char *noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);
}

} // namespace

void RunPlayback(const MediaSource &source, PlaybackListener &listener, const std::stop_token &stop)
{
    static std::once_flag processIsPrepared;
    std::call_once(processIsPrepared, PrepareProcess);
    try {
        MpvPlayback(source, listener).Run(stop);
    } catch (const Failure &failure) {
        listener.OnFailed(failure.Description());
    }
    malloc_trim(0);
}

} // namespace vantrell
