#pragma once

#include "platform/pictures/effects/pattern_tools.h"
#include "platform/pictures/effects/stage.h"

// Each of these makes a new pattern by playing another one in several parts of the stage at once.

namespace vantrell::patterns {

/// From both ends to the middle.
template <Pattern Draw>
void Inward(const Stage &stage, double progress)
{
    Draw(stage.Part(Stripe(0, 2), Heading::Right), progress);
    Draw(stage.Part(Stripe(1, 2), Heading::Left), progress);
}

/// From the middle to both ends.
template <Pattern Draw>
void Outward(const Stage &stage, double progress)
{
    Draw(stage.Part(Stripe(0, 2), Heading::Left), progress);
    Draw(stage.Part(Stripe(1, 2), Heading::Right), progress);
}

/// In two halves that pass each other.
template <Pattern Draw>
void Opposed(const Stage &stage, double progress)
{
    Draw(stage.Part(Lane(0, 2), Heading::Right), progress);
    Draw(stage.Part(Lane(1, 2), Heading::Left), progress);
}

/// In many fine lanes that pass each other.
template <Pattern Draw>
void Interlaced(const Stage &stage, double progress)
{
    const int pairs = LineCount(stage.PixelSize().height()) / 2;
    for (int pair = 0; pair < pairs; ++pair)
        Opposed<Draw>(stage.Part(Lane(pair, pairs)), progress);
}

/// In each slat of a blind.
template <Pattern Draw>
void Slatted(const Stage &stage, double progress)
{
    const int count = SlatCount(stage);
    for (int slat = 0; slat < count; ++slat)
        Draw(stage.Part(Stripe(slat, count)), progress);
}

/// In each quarter, from its outer corner.
template <Pattern Draw>
void FromCorners(const Stage &stage, double progress)
{
    Inward<Draw>(stage.Part(Lane(0, 2), Heading::DownRight), progress);
    Inward<Draw>(stage.Part(Lane(1, 2), Heading::UpRight), progress);
}

/// In each quarter, from the centre.
template <Pattern Draw>
void FromCenter(const Stage &stage, double progress)
{
    Outward<Draw>(stage.Part(Lane(0, 2), Heading::UpRight), progress);
    Outward<Draw>(stage.Part(Lane(1, 2), Heading::DownRight), progress);
}

} // namespace vantrell::patterns
