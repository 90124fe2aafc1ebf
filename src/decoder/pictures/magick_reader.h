#pragma once

#include <QByteArray>
#include <QImage>

namespace vantrell::decoder {

/// Reads a picture with the GraphicsMagick coder of that name, as ARGB32. Null when it cannot.
QImage ReadWithMagick(const char *coder, const QByteArray &bytes);

} // namespace vantrell::decoder
