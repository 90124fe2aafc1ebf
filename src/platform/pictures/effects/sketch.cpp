#include "platform/pictures/effects/sketch.h"

#include <QLineF>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace vantrell {

namespace {

QTransform Turn(Heading heading)
{
    switch (heading) {
    case Heading::Right:
    case Heading::DownRight:
        break;
    case Heading::Left:
    case Heading::DownLeft:
        return {-1, 0, 0, 1, 1, 0};
    case Heading::Down:
        return {0, 1, 1, 0, 0, 0};
    case Heading::Up:
        return {0, -1, 1, 0, 0, 1};
    case Heading::UpRight:
        return {1, 0, 0, -1, 0, 1};
    case Heading::UpLeft:
        return {-1, 0, 0, -1, 1, 1};
    }
    return {};
}

int NearestEdge(double position)
{
    // Without the nudge, neighbours that meet in the middle of a pixel could round apart.
    constexpr double Nudge = 1e-6;
    return int(std::floor(position + 0.5 + Nudge));
}

/// Two positions on one axis of the frame.
struct Interval
{
    double Start;
    double End;
};

/// How the pixels first..last sample a picture of that length when `from` is stretched over `to`.
Ramp Stretch(Interval from, Interval to, int first, int last, int length)
{
    const double scale = (from.End - from.Start) / (to.End - to.Start);
    const auto sample = [&](int pixel) {
        const double position = from.Start + (pixel + 0.5 - to.Start) * scale;
        return std::clamp(qRound64(position * Ramp::OnePixel), qint64(0),
                          length * Ramp::OnePixel - 1);
    };
    return {sample(first), (sample(last) - sample(first)) / std::max(last - first, 1)};
}

Patch Uncovering(const QRect &area)
{
    return {area,
            WhichPicture::New,
            {area.left() * Ramp::OnePixel, Ramp::OnePixel},
            {area.top() * Ramp::OnePixel, Ramp::OnePixel}};
}

/// Uncovers what lies between two sides within a band of lines.
Patch Trapezoid(Ramp leftSide, Ramp rightSide, QRect band)
{
    const int lastRow = band.height() - 1;
    const qint64 start = std::min(leftSide.At(0), leftSide.At(lastRow));
    const qint64 end = std::max(rightSide.At(0), rightSide.At(lastRow));
    band.setLeft(std::max(band.left(), int(start)));
    band.setRight(std::min(band.right(), int(end) - 1));
    Patch patch = Uncovering(band);
    patch.LeftSide = leftSide;
    patch.RightSide = rightSide;
    return patch;
}

/// The lines on which an outline has corners, from the top down and moved into the bounds.
std::vector<int> CornerLevels(const QPolygon &outline, const QRect &bounds)
{
    std::vector<int> levels;
    for (const QPoint &corner : outline)
        levels.push_back(std::clamp(corner.y(), bounds.top(), bounds.bottom() + 1));
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

/// The sides of an outline that cross a band of lines without corners, from left to right.
std::vector<Ramp> SidesCrossing(const QPolygon &outline, int top, int height)
{
    const double firstLine = top + 0.5;
    std::vector<Ramp> sides;
    QPoint from = outline.last();
    for (const QPoint &to : outline) {
        if ((from.y() < firstLine) != (to.y() < firstLine)) {
            const double slope = double(to.x() - from.x()) / (to.y() - from.y());
            const double x = from.x() + (firstLine - from.y()) * slope + 0.5;
            sides.push_back({qRound64(x * Ramp::OnePixel), qRound64(slope * Ramp::OnePixel)});
        }
        from = to;
    }
    std::sort(sides.begin(), sides.end(),
              [height](Ramp one, Ramp other) { return one.At(height / 2) < other.At(height / 2); });
    return sides;
}

} // namespace

Sketch::Sketch(QSize frameSize, std::vector<Patch> &patches)
    : m_frameSize(frameSize), m_patches(&patches),
      m_toFrame(QTransform::fromScale(frameSize.width(), frameSize.height()))
{}

Sketch Sketch::Part(const QRectF &area, Heading heading) const
{
    const QTransform toArea(area.width(), 0, 0, area.height(), area.x(), area.y());
    Sketch part = *this;
    part.m_toFrame = Turn(heading) * toArea * m_toFrame;
    return part;
}

QSizeF Sketch::PixelSize() const
{
    return {m_toFrame.map(QLineF(0, 0, 1, 0)).length(), m_toFrame.map(QLineF(0, 0, 0, 1)).length()};
}

void Sketch::Uncover(const QRectF &area) const
{
    Add(Uncovering(ToPixels(area)));
}

// Between one corner and the next one below it, a shape is a row of trapezoids.
void Sketch::Uncover(const QPolygonF &shape) const
{
    const QRect bounds = ToPixels(Whole);
    const QPolygon outline = m_toFrame.map(shape).toPolygon();
    const std::vector<int> levels = CornerLevels(outline, bounds);
    for (size_t level = 1; level < levels.size(); ++level) {
        const int top = levels[level - 1];
        const int height = levels[level] - top;
        const std::vector<Ramp> sides = SidesCrossing(outline, top, height);
        for (size_t side = 1; side < sides.size(); side += 2)
            Add(Trapezoid(sides[side - 1], sides[side], {bounds.x(), top, bounds.width(), height}));
    }
}

void Sketch::Place(WhichPicture source, const QRectF &from, const QRectF &to,
                   std::optional<quint8> paperLight) const
{
    const QRect area = ToPixels(to);
    if (area.isEmpty())
        return;
    const QLineF taken = m_toFrame.map(QLineF(from.topLeft(), from.bottomRight()));
    const QLineF shown = m_toFrame.map(QLineF(to.topLeft(), to.bottomRight()));
    const Ramp columns = Stretch({taken.x1(), taken.x2()}, {shown.x1(), shown.x2()}, area.left(),
                                 area.right(), m_frameSize.width());
    const Ramp rows = Stretch({taken.y1(), taken.y2()}, {shown.y1(), shown.y2()}, area.top(),
                              area.bottom(), m_frameSize.height());
    Add({area, source, columns, rows, paperLight});
}

QRect Sketch::ToPixels(const QRectF &area) const
{
    const QRectF exact = m_toFrame.mapRect(area & Whole);
    return {QPoint(NearestEdge(exact.left()), NearestEdge(exact.top())),
            QPoint(NearestEdge(exact.right()) - 1, NearestEdge(exact.bottom()) - 1)};
}

void Sketch::Add(const Patch &patch) const
{
    if (!patch.Area.isEmpty())
        m_patches->push_back(patch);
}

} // namespace vantrell
