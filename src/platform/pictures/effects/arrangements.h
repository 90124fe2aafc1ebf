#pragma once

#include "platform/pictures/effects/pattern_tools.h"
#include "platform/pictures/effects/sketch.h"

// Each of these makes a new pattern by playing another one in several parts of the sketch at once.

namespace vantrell::patterns {

/// From both ends to the middle.
template <Pattern Draw>
void Inward(const Sketch &sketch, double progress)
{
    Draw(sketch.Part(Stripe(0, 2), Heading::Right), progress);
    Draw(sketch.Part(Stripe(1, 2), Heading::Left), progress);
}

/// From the middle to both ends.
template <Pattern Draw>
void Outward(const Sketch &sketch, double progress)
{
    Draw(sketch.Part(Stripe(0, 2), Heading::Left), progress);
    Draw(sketch.Part(Stripe(1, 2), Heading::Right), progress);
}

/// In two halves that pass each other.
template <Pattern Draw>
void Opposed(const Sketch &sketch, double progress)
{
    Draw(sketch.Part(Lane(0, 2), Heading::Right), progress);
    Draw(sketch.Part(Lane(1, 2), Heading::Left), progress);
}

/// In many fine lanes that pass each other.
template <Pattern Draw>
void Interlaced(const Sketch &sketch, double progress)
{
    const int pairs = LineCount(sketch.PixelSize().height()) / 2;
    for (int pair = 0; pair < pairs; ++pair)
        Opposed<Draw>(sketch.Part(Lane(pair, pairs)), progress);
}

/// In each slat of a blind.
template <Pattern Draw>
void Slatted(const Sketch &sketch, double progress)
{
    const int count = SlatCount(sketch);
    for (int slat = 0; slat < count; ++slat)
        Draw(sketch.Part(Stripe(slat, count)), progress);
}

/// In each quarter, from its outer corner.
template <Pattern Draw>
void FromCorners(const Sketch &sketch, double progress)
{
    Inward<Draw>(sketch.Part(Lane(0, 2), Heading::DownRight), progress);
    Inward<Draw>(sketch.Part(Lane(1, 2), Heading::UpRight), progress);
}

/// In each quarter, from the centre.
template <Pattern Draw>
void FromCenter(const Sketch &sketch, double progress)
{
    Outward<Draw>(sketch.Part(Lane(0, 2), Heading::UpRight), progress);
    Outward<Draw>(sketch.Part(Lane(1, 2), Heading::DownRight), progress);
}

} // namespace vantrell::patterns
