#include "platform/pictures/effects/patterns.h"

#include "platform/pictures/effects/arrangements.h"
#include "platform/pictures/effects/pattern_tools.h"

#include <algorithm>

namespace vantrell::patterns {

namespace {

/// The progress of the pass that a line belongs to: even lines go first, odd ones follow.
double PassProgress(double progress, int line)
{
    return StepProgress(progress, 0.6, line % 2);
}

/// How much of a line is open when its pass crosses `count` lines.
double Opening(double progress, int line, int count)
{
    return std::clamp(PassProgress(progress, line) * count - line, 0.0, 1.0);
}

void WipeLanesInTwoPasses(const Sketch &sketch, double progress, Heading secondPass)
{
    const int count = LineCount(sketch.PixelSize().height());
    for (int lane = 0; lane < count; ++lane) {
        const Heading heading = lane % 2 == 0 ? Heading::Right : secondPass;
        Wipe(sketch.Part(Lane(lane, count), heading), PassProgress(progress, lane));
    }
}

/// Uncovers the ring between two distances from the centre, where 1 is the edge.
void UncoverRing(const Sketch &sketch, double inner, double outer)
{
    const double start = (1 - outer) / 2;
    const double thickness = (outer - inner) / 2;
    for (const Heading side : {Heading::Right, Heading::Left, Heading::Down, Heading::Up})
        sketch.Part(Sketch::Whole, side).Uncover(QRectF(start, start, thickness, outer));
}

int RingCount(const Sketch &sketch)
{
    const QSizeF size = sketch.PixelSize();
    return PartCount(std::min(size.width(), size.height()) / 2, 24, 3);
}

} // namespace

void RandomLines(const Sketch &sketch, double progress)
{
    const int count = PartCount(sketch.PixelSize().width(), 400, 1);
    for (int line = 0; line < count; ++line) {
        if (Noise(line) < progress)
            sketch.Uncover(Stripe(line, count));
    }
}

void RandomBars(const Sketch &sketch, double progress)
{
    const int count = LineCount(sketch.PixelSize().height());
    for (int lane = 0; lane < count; ++lane)
        Wipe(sketch.Part(Lane(lane, count)), StepProgress(progress, 0.6, Noise(lane)));
}

void DoubleBlind(const Sketch &sketch, double progress)
{
    Slatted<Wipe>(sketch, progress);
    Slatted<Wipe>(sketch.Part(Sketch::Whole, Heading::Down), progress);
}

void GrowingBlind(const Sketch &sketch, double progress)
{
    const int count = SlatCount(sketch);
    for (int slat = 0; slat < count; ++slat) {
        const double lateness = double(slat) / (count - 1);
        Wipe(sketch.Part(Stripe(slat, count)), StepProgress(progress, 0.5, lateness));
    }
}

void LanesTwice(const Sketch &sketch, double progress)
{
    WipeLanesInTwoPasses(sketch, progress, Heading::Right);
}

void LanesThereAndBack(const Sketch &sketch, double progress)
{
    WipeLanesInTwoPasses(sketch, progress, Heading::Left);
}

void DoublePass(const Sketch &sketch, double progress)
{
    const int count = PartCount(sketch.PixelSize().width(), 32, 3);
    for (int line = 0; line < count; ++line)
        Wipe(sketch.Part(Stripe(line, count)), Opening(progress, line, count));
}

void DoublePassExplode(const Sketch &sketch, double progress)
{
    const int count = RingCount(sketch);
    for (int ring = 0; ring < count; ++ring)
        UncoverRing(sketch, double(ring) / count, (ring + Opening(progress, ring, count)) / count);
}

void DoublePassImplode(const Sketch &sketch, double progress)
{
    const int count = RingCount(sketch);
    for (int ring = 0; ring < count; ++ring) {
        const double outer = 1 - double(ring) / count;
        UncoverRing(sketch, outer - Opening(progress, ring, count) / count, outer);
    }
}

} // namespace vantrell::patterns
