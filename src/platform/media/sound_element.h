#pragma once

#include "platform/media/transport.h"

#include <QString>

#include <stop_token>

namespace vantrell {

/// Plays a wave file, a MIDI song or one track of an audio CD. Transport has the controls and the
/// Ended() signal, and tells what may happen while opening.
class SoundElement : public Transport
{
    Q_OBJECT

public:
    using Transport::Transport;

    /// Opens a wav, mid or rmi file; its content decides which it is. Throws Failure.
    void Open(const QString &path, const std::stop_token &stop = {});

    /// Opens a track, counted from 1, of the CD in the default drive, or of the image that a cue
    /// sheet describes. Throws Failure.
    void OpenCdTrack(int track, const std::stop_token &stop = {}, const QString &cueSheet = {});
};

} // namespace vantrell
