#include "platform/pictures/effects/patterns.h"

#include "platform/pictures/effects/pattern_tools.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrell::patterns {

using std::numbers::pi;

void Slide(const Sketch &sketch, double progress)
{
    sketch.Place(WhichPicture::New, {1 - progress, 0, progress, 1}, {0, 0, progress, 1});
}

void DiagonalSlide(const Sketch &sketch, double progress)
{
    const double rest = 1 - progress;
    sketch.Place(WhichPicture::New, {rest, rest, progress, progress}, {0, 0, progress, progress});
}

void Push(const Sketch &sketch, double progress)
{
    const double rest = 1 - progress;
    Slide(sketch, progress);
    sketch.Place(WhichPicture::Old, {0, 0, rest, 1}, {progress, 0, rest, 1});
}

void Withdraw(const Sketch &sketch, double progress)
{
    const double rest = 1 - progress;
    Edges(sketch, progress);
    sketch.Place(WhichPicture::Old, {0, 0, rest, rest}, {progress, progress, rest, rest});
}

void Pull(const Sketch &sketch, double progress)
{
    sketch.Place(WhichPicture::New, Sketch::Whole, {0, 0, progress, 1});
}

void Squash(const Sketch &sketch, double progress)
{
    Pull(sketch, progress);
    sketch.Place(WhichPicture::Old, Sketch::Whole, {progress, 0, 1 - progress, 1});
}

void Grow(const Sketch &sketch, double progress)
{
    sketch.Place(WhichPicture::New, Sketch::Whole, {0, 0, progress, progress});
}

void Recede(const Sketch &sketch, double progress)
{
    const double rest = 1 - progress;
    const double scale = std::lerp(0.3, 1, progress);
    sketch.Place(WhichPicture::Old, Sketch::Whole, {0, 0, rest, rest});
    for (const QRectF &area : {QRectF(rest, 0, progress, rest), QRectF(0, rest, 1, progress)})
        sketch.Place(WhichPicture::New, {area.topLeft() * scale, area.size() * scale}, area);
}

void Swing(const Sketch &sketch, double progress)
{
    constexpr double Perspective = 0.35;
    const double width = std::sin(progress * pi / 2);
    const double depth = std::cos(progress * pi / 2);
    const auto scaleAt = [depth](double x) { return 1 / (1 + Perspective * depth * x); };
    const int count = PartCount(sketch.PixelSize().width(), 24, 2);
    for (int slice = 0; slice < count; ++slice) {
        const QRectF from = Stripe(slice, count);
        const double left = from.left() * width * scaleAt(from.left());
        const double right = from.right() * width * scaleAt(from.right());
        const double height = scaleAt(from.center().x());
        sketch.Place(WhichPicture::New, from, {left, (1 - height) / 2, right - left, height});
    }
}

void Roll(const Sketch &sketch, double progress)
{
    constexpr int Slices = 12;
    // The roll comes in from outside the sketch and gets thinner as it is used up.
    const double radius = 0.075 * std::sqrt(1 - progress);
    const double axis = std::lerp(-radius, 1, progress);
    sketch.Uncover(QRectF(0, 0, std::max(axis - radius, 0.0), 1));
    for (int slice = 0; slice < Slices; ++slice) {
        const double start = pi * slice / Slices;
        const double end = pi * (slice + 1) / Slices;
        const double left = axis - radius * std::cos(start);
        const double right = axis - radius * std::cos(end);
        // What is seen of the roll is the back of the part that comes next.
        const QRectF from(axis + radius * (1.5 * pi - start), 0, -radius * (end - start), 1);
        const auto light = quint8(std::lerp(50, 255, std::sin((start + end) / 2)));
        sketch.Place(WhichPicture::New, from, {left, 0, right - left, 1}, light);
    }
}

} // namespace vantrell::patterns
