#pragma once

#include <QImage>

// Both of these take a picture in ARGB32.

namespace vantrell::decoder {

bool IsAllBlack(const QImage &picture);

/// Makes a wholly transparent picture opaque: many programs write the fourth channel as padding.
QImage OpaqueIfInvisible(const QImage &picture);

} // namespace vantrell::decoder
