#pragma once

#include "core/pseudo_files.h"

class QPainter;

namespace vantrell {

/// Paints a shaded background in bands, light at the top and black at the bottom of a screen of
/// the given height in pixels; a smaller target shows only the upper part. Without any flag
/// nothing is painted.
void PaintGradient(QPainter &painter, FadeFlags flags, int screenHeight);

/// The same for the screen that the program is on.
void PaintGradient(QPainter &painter, FadeFlags flags);

} // namespace vantrell
