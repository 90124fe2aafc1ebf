#pragma once

#include "platform/pictures/effects/stage.h"

// The families of transitions. Each is a Pattern: it travels to the right or away from the top left
// corner, and the effect table gives it its heading.

namespace vantrell::patterns {

// Shapes that uncover the new picture

/// A straight edge.
void Wipe(const Stage &stage, double progress);
/// A rectangle that grows from the corner.
void Box(const Stage &stage, double progress);
/// The two edges at the corner, both moving away from it.
void Edges(const Stage &stage, double progress);
/// A slanting edge, from corner to corner.
void Diagonal(const Stage &stage, double progress);
/// Slanting edges from two opposite corners to the middle.
void ClosingDiagonals(const Stage &stage, double progress);
/// Slanting edges from the middle to two opposite corners.
void OpeningDiagonals(const Stage &stage, double progress);
/// Two slanting edges that point the way.
void Arrowhead(const Stage &stage, double progress);
/// A hand on the middle of the bottom edge, which swings over from left to right.
void HalfFan(const Stage &stage, double progress);
/// A hand on the bottom right corner, which rises from the bottom edge.
void RisingFan(const Stage &stage, double progress);
/// A hand on the bottom left corner, which falls to the bottom edge.
void FallingFan(const Stage &stage, double progress);
/// Rings of diamonds around the corner, which grow until they meet.
void Kaleidoscope(const Stage &stage, double progress);
/// Paint that runs in drops.
void Drip(const Stage &stage, double progress);

/// Evenly spread hands that turn clockwise around the centre, the first from twelve o'clock.
void TurnHands(const Stage &stage, int hands, double progress);

template <int Hands>
void Clock(const Stage &stage, double progress)
{
    TurnHands(stage, Hands, progress);
}

// Stripes and lanes

/// Fine stripes in no order.
void RandomLines(const Stage &stage, double progress);
/// Lanes that each set off in their own time.
void RandomBars(const Stage &stage, double progress);
/// Two blinds, one across the other.
void DoubleBlind(const Stage &stage, double progress);
/// A blind whose slats open one after another.
void GrowingBlind(const Stage &stage, double progress);
/// Every other lane, then the rest.
void LanesTwice(const Stage &stage, double progress);
/// Every other lane, then the rest on the way back.
void LanesThereAndBack(const Stage &stage, double progress);
/// Every other stripe, then the rest.
void DoublePass(const Stage &stage, double progress);
/// Every other ring from the centre outwards, then the rest.
void DoublePassExplode(const Stage &stage, double progress);
/// Every other ring from the edges inwards, then the rest.
void DoublePassImplode(const Stage &stage, double progress);

// Blocks

/// A ragged front of large blocks.
void Blocks(const Stage &stage, double progress);
/// Blocks in no order.
void RandomBlocks(const Stage &stage, double progress);
/// The black squares, then the white ones.
void Checkerboard(const Stage &stage, double progress);
/// Blocks along a spiral to the centre.
void SwirlIn(const Stage &stage, double progress);
/// Blocks along a spiral from the centre.
void SwirlOut(const Stage &stage, double progress);
/// A front of scattered grains.
void Sparkle(const Stage &stage, double progress);

// Pictures that move

/// The new picture slides over the old one.
void Slide(const Stage &stage, double progress);
/// The new picture slides in from the corner.
void DiagonalSlide(const Stage &stage, double progress);
/// The new picture pushes the old one out.
void Push(const Stage &stage, double progress);
/// The old picture slides away from the corner.
void Withdraw(const Stage &stage, double progress);
/// The new picture is pulled to its length.
void Pull(const Stage &stage, double progress);
/// The new picture squashes the old one against the far edge.
void Squash(const Stage &stage, double progress);
/// The new picture grows from the corner.
void Grow(const Stage &stage, double progress);
/// The old picture shrinks into the corner while the new one, too large at first, follows it.
void Recede(const Stage &stage, double progress);
/// The new picture swings shut like a door.
void Swing(const Stage &stage, double progress);
/// The new picture is unrolled like a carpet.
void Roll(const Stage &stage, double progress);

} // namespace vantrell::patterns
