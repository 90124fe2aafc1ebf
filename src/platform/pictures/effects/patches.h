#pragma once

#include <QImage>
#include <QRect>

#include <optional>
#include <vector>

namespace vantrell {

enum class Layer { Old, New };

/// Which pixels of a picture a run of pixels shows, along one axis and in fixed point.
struct Sampling
{
    static constexpr int FractionBits = 16;
    static constexpr qint64 OnePixel = 1 << FractionBits;

    qint64 First = 0;
    qint64 Step = OnePixel;

    qint64 At(qint64 index) const { return (First + index * Step) >> FractionBits; }
};

/// A rectangle of a frame and what it shows. It lies inside the frame, and samples inside it too.
struct Patch
{
    QRect Area;
    Layer Source = Layer::New;
    Sampling Columns;
    Sampling Rows;
    /// When set, the picture is printed on white paper that gets this much light.
    std::optional<quint8> PaperLight;
};

/// Fills a frame with the patches, and with the old picture wherever there is none. Patches may
/// overlap only where they agree. The three images have the same size and 32 bits to a pixel.
void PaintPatches(const std::vector<Patch> &patches, const QImage &oldPicture,
                  const QImage &newPicture, QImage &frame);

} // namespace vantrell
