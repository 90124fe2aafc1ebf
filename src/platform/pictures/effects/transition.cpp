#include "platform/pictures/effects/transition.h"

#include "platform/pictures/effects/effect_table.h"
#include "platform/pictures/effects/patches.h"
#include "platform/pictures/effects/sketch.h"

#include <algorithm>
#include <vector>

using namespace std::chrono_literals;

namespace vantrell {

namespace {

constexpr int SlowestSpeed = 200;

std::vector<Patch> DescribeFrame(int transition, double progress, QSize size)
{
    const EffectRow effect = FindEffect(transition);
    std::vector<Patch> patches;
    const Sketch sketch(size, patches);
    if (!effect.Draw || progress >= 1)
        sketch.Uncover(Sketch::Whole);
    else if (progress > 0)
        effect.Draw(sketch.Part(Sketch::Whole, effect.Towards), progress);
    return patches;
}

} // namespace

std::chrono::milliseconds TransitionDuration(int speed)
{
    return 200ms + std::clamp(speed, 0, SlowestSpeed) * 15ms;
}

bool HasFrames(int transition)
{
    return FindEffect(transition).Draw != nullptr;
}

bool MovesOldPicture(int transition)
{
    const std::vector<Patch> halfWay = DescribeFrame(transition, 0.5, {16, 16});
    return std::any_of(halfWay.begin(), halfWay.end(),
                       [](const Patch &patch) { return patch.Source == WhichPicture::Old; });
}

void DrawFrame(int transition, double progress, const QImage &oldPicture, const QImage &newPicture,
               QImage &frame)
{
    const QSize size = newPicture.size();
    Q_ASSERT(oldPicture.size() == size);
    if (frame.size() != size || frame.format() != FrameFormat)
        frame = QImage(size, FrameFormat);
    if (frame.isNull())
        return;
    frame.setDevicePixelRatio(newPicture.devicePixelRatio());
    PaintPatches(DescribeFrame(transition, progress, size), oldPicture, newPicture, frame);
}

} // namespace vantrell
