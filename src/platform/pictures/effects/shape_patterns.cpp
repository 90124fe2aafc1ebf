#include "platform/pictures/effects/patterns.h"

#include "platform/pictures/effects/pattern_tools.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrell::patterns {

namespace {

/// Angles are fractions of a full turn, clockwise from twelve o'clock.
QPointF Direction(double angle)
{
    const double radians = 2 * std::numbers::pi * angle;
    return {std::sin(radians), -std::cos(radians)};
}

void UncoverSector(const Sketch &sketch, QPointF pivot, double start, double sweep)
{
    // The corners of the sketch must stay inside the chords that stand in for the arc.
    const double reach =
        1.1 * std::hypot(std::max(pivot.x(), 1 - pivot.x()), std::max(pivot.y(), 1 - pivot.y()));
    const int chords = int(sweep * 8) + 1;
    QPolygonF sector({pivot});
    for (int chord = 0; chord <= chords; ++chord)
        sector << pivot + reach * Direction(start + sweep * chord / chords);
    sketch.Uncover(sector);
}

/// Uncovers where x + y lies between two values.
void UncoverSlant(const Sketch &sketch, double from, double to)
{
    sketch.Uncover(QPolygonF({{from, 0}, {to, 0}, {to - 1, 1}, {from - 1, 1}}));
}

} // namespace

void Wipe(const Sketch &sketch, double progress)
{
    sketch.Uncover(QRectF(0, 0, progress, 1));
}

void Box(const Sketch &sketch, double progress)
{
    sketch.Uncover(QRectF(0, 0, progress, progress));
}

void Edges(const Sketch &sketch, double progress)
{
    Wipe(sketch, progress);
    sketch.Uncover(QRectF(progress, 0, 1 - progress, progress));
}

void Diagonal(const Sketch &sketch, double progress)
{
    UncoverSlant(sketch, 0, 2 * progress);
}

void ClosingDiagonals(const Sketch &sketch, double progress)
{
    UncoverSlant(sketch, 0, progress);
    UncoverSlant(sketch, 2 - progress, 2);
}

void OpeningDiagonals(const Sketch &sketch, double progress)
{
    UncoverSlant(sketch, 1 - progress, 1 + progress);
}

void Arrowhead(const Sketch &sketch, double progress)
{
    constexpr double Length = 0.5;
    const double tip = progress * (1 + Length);
    sketch.Uncover(
        QPolygonF({{-Length, 0}, {tip - Length, 0}, {tip, 0.5}, {tip - Length, 1}, {-Length, 1}}));
}

void HalfFan(const Sketch &sketch, double progress)
{
    UncoverSector(sketch, {0.5, 1}, -0.25, progress / 2);
}

void RisingFan(const Sketch &sketch, double progress)
{
    UncoverSector(sketch, {1, 1}, -0.25, progress / 4);
}

void FallingFan(const Sketch &sketch, double progress)
{
    UncoverSector(sketch, {0, 1}, 0, progress / 4);
}

void Kaleidoscope(const Sketch &sketch, double progress)
{
    constexpr int Rays = 4;
    constexpr int Rings = 6;
    constexpr double RingWidth = 0.25;
    const auto at = [](double ray, double ring) {
        return std::max(ring, 0.0) * RingWidth * Direction(0.25 + ray / (4 * Rays));
    };
    // The area of a diamond goes with the square of its size.
    const double size = std::sqrt(progress);
    for (int ring = 0; ring <= Rings; ++ring) {
        for (int ray = ring % 2; ray <= Rays; ray += 2) {
            sketch.Uncover(QPolygonF({at(ray, ring - size), at(ray + size, ring),
                                      at(ray, ring + size), at(ray - size, ring)}));
        }
    }
}

void Drip(const Sketch &sketch, double progress)
{
    constexpr int ArcPoints = 8;
    const QSizeF size = sketch.PixelSize();
    const int count = PartCount(size.height(), 36, 6);
    const QSizeF radius(size.height() / size.width() / count / 2, 0.5 / count);
    QPolygonF paint({QPointF(-radius.width(), 1), QPointF(-radius.width(), 0)});
    // Drops with round tips take turns with the hollows between them, which lag behind.
    for (int lane = 0; lane < count; ++lane) {
        const bool isDrop = lane % 2 == 1;
        const double lag = isDrop ? 0.6 + 0.9 * Noise(lane) : 1.7 + 0.4 * Noise(lane);
        const double front = std::lerp(-radius.width(), 1, std::pow(progress, lag));
        for (int point = 0; point <= ArcPoints; ++point) {
            const QPointF onArc = Direction((isDrop ? 0.5 : -0.5) * point / ArcPoints);
            paint << QPointF(front + onArc.x() * radius.width(),
                             Lane(lane, count).center().y() + onArc.y() * radius.height());
        }
    }
    sketch.Uncover(paint);
}

void TurnHands(const Sketch &sketch, int hands, double progress)
{
    for (int hand = 0; hand < hands; ++hand)
        UncoverSector(sketch, Sketch::Whole.center(), double(hand) / hands, progress / hands);
}

} // namespace vantrell::patterns
