#pragma once

#include "platform/pictures/effects/sketch.h"

#include <QRectF>

#include <algorithm>

namespace vantrell::patterns {

/// Into how many parts a length is cut: `most`, unless they would get too small to be seen.
inline int PartCount(double pixels, int most, int smallestPart)
{
    return std::clamp(int(pixels / smallestPart), 2, most);
}

/// How many fine lines fit into a length.
inline int LineCount(double pixels)
{
    return PartCount(pixels, 64, 3);
}

/// How many slats of a blind fit along a sketch.
inline int SlatCount(const Sketch &sketch)
{
    return PartCount(sketch.PixelSize().width(), 12, 8);
}

/// One of the strips that are met one after another on the way to the right.
inline QRectF Stripe(int index, int count)
{
    return {double(index) / count, 0, 1.0 / count, 1};
}

/// One of the strips that run side by side to the right.
inline QRectF Lane(int index, int count)
{
    return {0, double(index) / count, 1, 1.0 / count};
}

/// The progress of a step that takes the given share of the whole time. With a lateness of 0 it
/// starts with the transition, with 1 it ends with it.
inline double StepProgress(double progress, double share, double lateness)
{
    return std::clamp((progress - lateness * (1 - share)) / share, 0.0, 1.0);
}

/// A number in [0, 1) that looks random, but is the same for a place in every frame.
inline double Noise(int column, int row = 0)
{
    quint32 bits = quint32(column + 1) * 0x9e3779b1 + quint32(row) * 0x7f4a7c15;
    for (int round = 0; round < 2; ++round)
        bits = (bits ^ bits >> 15) * 0x2c9277b5;
    return bits / 0x1p32;
}

} // namespace vantrell::patterns
