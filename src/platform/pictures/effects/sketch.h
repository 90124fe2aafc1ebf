#pragma once

#include "platform/pictures/effects/patches.h"

#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <optional>
#include <vector>

namespace vantrell {

/// Where a pattern travels on the screen. The slanting ones suit patterns that leave a corner.
enum class Heading { Right, Left, Down, Up, DownRight, DownLeft, UpRight, UpLeft };

/// The unit square on which a pattern says what one frame shows. A pattern travels to the right,
/// or away from the top left corner; the sketch turns that to its heading and into pixels.
class Sketch
{
public:
    static constexpr QRectF Whole{0, 0, 1, 1};

    /// A sketch for a whole frame, which adds what it is told to `patches`.
    Sketch(QSize frameSize, std::vector<Patch> &patches);

    /// A rectangle of this sketch as a sketch of its own.
    Sketch Part(const QRectF &area, Heading heading = Heading::Right) const;

    /// The size in pixels: the width along the travel, the height across it.
    QSizeF PixelSize() const;

    /// Shows the new picture in its final place. What lies outside the sketch is left out.
    void Uncover(const QRectF &area) const;
    void Uncover(const QPolygonF &shape) const;

    /// Shows a part of a picture elsewhere, stretched to fit; mirrored if its width is negative.
    void Place(WhichPicture source, const QRectF &from, const QRectF &to,
               std::optional<quint8> paperLight = {}) const;

private:
    QRect ToPixels(const QRectF &area) const;
    void Add(const Patch &patch) const;

    QSize m_frameSize;
    std::vector<Patch> *m_patches;
    QTransform m_toFrame;
};

/// Describes the frame at a progress between 0 and 1.
using Pattern = void (*)(const Sketch &sketch, double progress);

} // namespace vantrell
