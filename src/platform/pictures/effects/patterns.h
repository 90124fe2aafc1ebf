#pragma once

#include "platform/pictures/effects/sketch.h"

// The families of transitions. Each is a Pattern: it travels to the right or away from the top left
// corner, and the effect table gives it its heading.

namespace vantrell::patterns {

// Shapes that uncover the new picture

/// A straight edge.
void Wipe(const Sketch &sketch, double progress);
/// A rectangle that grows from the corner.
void Box(const Sketch &sketch, double progress);
/// The two edges at the corner, both moving away from it.
void Edges(const Sketch &sketch, double progress);
/// A slanting edge, from corner to corner.
void Diagonal(const Sketch &sketch, double progress);
/// Slanting edges from two opposite corners to the middle.
void ClosingDiagonals(const Sketch &sketch, double progress);
/// Slanting edges from the middle to two opposite corners.
void OpeningDiagonals(const Sketch &sketch, double progress);
/// Two slanting edges that point the way.
void Arrowhead(const Sketch &sketch, double progress);
/// A hand on the middle of the bottom edge, which swings over from left to right.
void HalfFan(const Sketch &sketch, double progress);
/// A hand on the bottom right corner, which rises from the bottom edge.
void RisingFan(const Sketch &sketch, double progress);
/// A hand on the bottom left corner, which falls to the bottom edge.
void FallingFan(const Sketch &sketch, double progress);
/// Rings of diamonds around the corner, which grow until they meet.
void Kaleidoscope(const Sketch &sketch, double progress);
/// Paint that runs in drops.
void Drip(const Sketch &sketch, double progress);

/// Evenly spread hands that turn clockwise around the centre, the first from twelve o'clock.
void TurnHands(const Sketch &sketch, int hands, double progress);

template <int Hands>
void Clock(const Sketch &sketch, double progress)
{
    TurnHands(sketch, Hands, progress);
}

// Stripes and lanes

/// Fine stripes in no order.
void RandomLines(const Sketch &sketch, double progress);
/// Lanes that each set off in their own time.
void RandomBars(const Sketch &sketch, double progress);
/// Two blinds, one across the other.
void DoubleBlind(const Sketch &sketch, double progress);
/// A blind whose slats open one after another.
void GrowingBlind(const Sketch &sketch, double progress);
/// Every other lane, then the rest.
void LanesTwice(const Sketch &sketch, double progress);
/// Every other lane, then the rest on the way back.
void LanesThereAndBack(const Sketch &sketch, double progress);
/// Every other stripe, then the rest.
void DoublePass(const Sketch &sketch, double progress);
/// Every other ring from the centre outwards, then the rest.
void DoublePassExplode(const Sketch &sketch, double progress);
/// Every other ring from the edges inwards, then the rest.
void DoublePassImplode(const Sketch &sketch, double progress);

// Blocks

/// A ragged front of large blocks.
void Blocks(const Sketch &sketch, double progress);
/// Blocks in no order.
void RandomBlocks(const Sketch &sketch, double progress);
/// The black squares, then the white ones.
void Checkerboard(const Sketch &sketch, double progress);
/// Blocks along a spiral to the centre.
void SwirlIn(const Sketch &sketch, double progress);
/// Blocks along a spiral from the centre.
void SwirlOut(const Sketch &sketch, double progress);
/// A front of scattered grains.
void Sparkle(const Sketch &sketch, double progress);

// Pictures that move

/// The new picture slides over the old one.
void Slide(const Sketch &sketch, double progress);
/// The new picture slides in from the corner.
void DiagonalSlide(const Sketch &sketch, double progress);
/// The new picture pushes the old one out.
void Push(const Sketch &sketch, double progress);
/// The old picture slides away from the corner.
void Withdraw(const Sketch &sketch, double progress);
/// The new picture is pulled to its length.
void Pull(const Sketch &sketch, double progress);
/// The new picture squashes the old one against the far edge.
void Squash(const Sketch &sketch, double progress);
/// The new picture grows from the corner.
void Grow(const Sketch &sketch, double progress);
/// The old picture shrinks into the corner while the new one, too large at first, follows it.
void Recede(const Sketch &sketch, double progress);
/// The new picture swings shut like a door.
void Swing(const Sketch &sketch, double progress);
/// The new picture is unrolled like a carpet.
void Roll(const Sketch &sketch, double progress);

} // namespace vantrell::patterns
