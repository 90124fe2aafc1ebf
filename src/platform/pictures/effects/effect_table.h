#pragma once

#include "platform/pictures/effects/sketch.h"

namespace vantrell {

struct EffectRow
{
    const char *Name = "";
    /// Null for an effect that has no frames of its own.
    Pattern Draw = nullptr;
    Heading Towards = Heading::Right;
};

/// The row of an effect; an empty one for a number outside the list.
EffectRow FindEffect(int effect);

} // namespace vantrell
