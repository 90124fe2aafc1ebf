#pragma once

#include "platform/desktop/twips.h"

#include <algorithm>

namespace vantrell {

/// A length of a document in pixels, held to what a sheet of paper can measure, because Qt's text
/// layout overflows on much larger ones.
constexpr int LengthInPixels(double twips)
{
    constexpr double Longest = 32767;
    return ToPixels(std::clamp(twips, -Longest, Longest));
}

} // namespace vantrell
