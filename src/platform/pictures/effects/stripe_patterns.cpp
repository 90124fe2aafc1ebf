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

void WipeLanesInTwoPasses(const Stage &stage, double progress, Heading secondPass)
{
    const int count = LineCount(stage.PixelSize().height());
    for (int lane = 0; lane < count; ++lane) {
        const Heading heading = lane % 2 == 0 ? Heading::Right : secondPass;
        Wipe(stage.Part(Lane(lane, count), heading), PassProgress(progress, lane));
    }
}

/// Uncovers the ring between two distances from the centre, where 1 is the edge.
void UncoverRing(const Stage &stage, double inner, double outer)
{
    const double start = (1 - outer) / 2;
    const double thickness = (outer - inner) / 2;
    for (const Heading side : {Heading::Right, Heading::Left, Heading::Down, Heading::Up})
        stage.Part(Stage::Whole, side).Uncover(QRectF(start, start, thickness, outer));
}

int RingCount(const Stage &stage)
{
    const QSizeF size = stage.PixelSize();
    return PartCount(std::min(size.width(), size.height()) / 2, 24, 3);
}

} // namespace

void RandomLines(const Stage &stage, double progress)
{
    const int count = PartCount(stage.PixelSize().width(), 400, 1);
    for (int line = 0; line < count; ++line) {
        if (Noise(line) < progress)
            stage.Uncover(Stripe(line, count));
    }
}

void RandomBars(const Stage &stage, double progress)
{
    const int count = LineCount(stage.PixelSize().height());
    for (int lane = 0; lane < count; ++lane)
        Wipe(stage.Part(Lane(lane, count)), StepProgress(progress, 0.6, Noise(lane)));
}

void DoubleBlind(const Stage &stage, double progress)
{
    Slatted<Wipe>(stage, progress);
    Slatted<Wipe>(stage.Part(Stage::Whole, Heading::Down), progress);
}

void GrowingBlind(const Stage &stage, double progress)
{
    const int count = SlatCount(stage);
    for (int slat = 0; slat < count; ++slat) {
        const double lateness = double(slat) / (count - 1);
        Wipe(stage.Part(Stripe(slat, count)), StepProgress(progress, 0.5, lateness));
    }
}

void LanesTwice(const Stage &stage, double progress)
{
    WipeLanesInTwoPasses(stage, progress, Heading::Right);
}

void LanesThereAndBack(const Stage &stage, double progress)
{
    WipeLanesInTwoPasses(stage, progress, Heading::Left);
}

void DoublePass(const Stage &stage, double progress)
{
    const int count = PartCount(stage.PixelSize().width(), 32, 3);
    for (int line = 0; line < count; ++line)
        Wipe(stage.Part(Stripe(line, count)), Opening(progress, line, count));
}

void DoublePassExplode(const Stage &stage, double progress)
{
    const int count = RingCount(stage);
    for (int ring = 0; ring < count; ++ring)
        UncoverRing(stage, double(ring) / count, (ring + Opening(progress, ring, count)) / count);
}

void DoublePassImplode(const Stage &stage, double progress)
{
    const int count = RingCount(stage);
    for (int ring = 0; ring < count; ++ring) {
        const double outer = 1 - double(ring) / count;
        UncoverRing(stage, outer - Opening(progress, ring, count) / count, outer);
    }
}

} // namespace vantrell::patterns
