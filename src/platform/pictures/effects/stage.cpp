#include "platform/pictures/effects/stage.h"

#include <QLineF>
#include <QRegion>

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
Sampling Stretch(Interval from, Interval to, int first, int last, int length)
{
    const double scale = (from.End - from.Start) / (to.End - to.Start);
    const auto sample = [&](int pixel) {
        const double position = from.Start + (pixel + 0.5 - to.Start) * scale;
        return std::clamp(qRound64(position * Sampling::OnePixel), qint64(0),
                          length * Sampling::OnePixel - 1);
    };
    return {sample(first), (sample(last) - sample(first)) / std::max(last - first, 1)};
}

} // namespace

Stage::Stage(QSize frameSize, std::vector<Patch> &patches)
    : m_frameSize(frameSize), m_patches(&patches),
      m_toFrame(QTransform::fromScale(frameSize.width(), frameSize.height()))
{}

Stage Stage::Part(const QRectF &area, Heading heading) const
{
    const QTransform toArea(area.width(), 0, 0, area.height(), area.x(), area.y());
    Stage part = *this;
    part.m_toFrame = Turn(heading) * toArea * m_toFrame;
    return part;
}

QSizeF Stage::PixelSize() const
{
    return {m_toFrame.map(QLineF(0, 0, 1, 0)).length(), m_toFrame.map(QLineF(0, 0, 0, 1)).length()};
}

void Stage::Uncover(const QRectF &area) const
{
    UncoverPixels(ToPixels(area));
}

void Stage::Uncover(const QPolygonF &shape) const
{
    const QRect bounds = ToPixels(Whole);
    for (const QRect &area : QRegion(m_toFrame.map(shape).toPolygon(), Qt::WindingFill))
        UncoverPixels(area & bounds);
}

void Stage::Place(Layer source, const QRectF &from, const QRectF &to,
                  std::optional<quint8> paperLight) const
{
    const QRect area = ToPixels(to);
    if (area.isEmpty())
        return;
    const QLineF taken = m_toFrame.map(QLineF(from.topLeft(), from.bottomRight()));
    const QLineF shown = m_toFrame.map(QLineF(to.topLeft(), to.bottomRight()));
    const Sampling columns = Stretch({taken.x1(), taken.x2()}, {shown.x1(), shown.x2()},
                                     area.left(), area.right(), m_frameSize.width());
    const Sampling rows = Stretch({taken.y1(), taken.y2()}, {shown.y1(), shown.y2()}, area.top(),
                                  area.bottom(), m_frameSize.height());
    m_patches->push_back({area, source, columns, rows, paperLight});
}

QRect Stage::ToPixels(const QRectF &area) const
{
    const QRectF exact = m_toFrame.mapRect(area & Whole);
    return {QPoint(NearestEdge(exact.left()), NearestEdge(exact.top())),
            QPoint(NearestEdge(exact.right()) - 1, NearestEdge(exact.bottom()) - 1)};
}

void Stage::UncoverPixels(const QRect &area) const
{
    if (area.isEmpty())
        return;
    m_patches->push_back(
        {area, Layer::New, {area.left() * Sampling::OnePixel}, {area.top() * Sampling::OnePixel}});
}

} // namespace vantrell
