#pragma once

#include <QByteArray>

namespace vantrell {

/// Sound that is made piece by piece, in the format of a CD: 44,100 frames a second, each a left
/// and a right sample of 16 bits.
class PcmStream
{
public:
    static constexpr int FramesPerSecond = 44100;
    static constexpr int BytesPerFrame = 4;

    virtual ~PcmStream() = default;

    virtual void Rewind() = 0;

    /// The next fraction of a second; empty at the end.
    virtual QByteArray NextPiece() = 0;
};

} // namespace vantrell
