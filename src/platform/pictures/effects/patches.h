#pragma once

#include <QImage>
#include <QRect>

#include <limits>
#include <optional>
#include <vector>

namespace vantrell {

enum class WhichPicture { Old, New };

/// A pixel position that changes evenly from one step to the next, in fixed point.
struct Ramp
{
    static constexpr int FractionBits = 16;
    static constexpr qint64 OnePixel = 1 << FractionBits;

    qint64 First = 0;
    qint64 Step = 0;

    qint64 At(qint64 index) const { return (First + index * Step) >> FractionBits; }
};

/// A piece of a frame and what it shows. It lies inside the frame, and samples inside it too.
struct Patch
{
    QRect Area;
    WhichPicture Source = WhichPicture::New;
    /// Which columns and rows of the source the columns and rows of the area show.
    Ramp Columns;
    Ramp Rows;
    /// When set, the picture is printed on white paper that gets this much light.
    std::optional<quint8> PaperLight;
    /// Slanting sides that cut the area down: where each of its rows starts and ends.
    Ramp LeftSide;
    Ramp RightSide = {std::numeric_limits<qint64>::max()};
};

/// Fills a frame with the patches, and with the old picture wherever there is none. Patches may
/// overlap only where they agree. The three images have the same size and 32 bits to a pixel.
void PaintPatches(const std::vector<Patch> &patches, const QImage &oldPicture,
                  const QImage &newPicture, QImage &frame);

} // namespace vantrell
