#pragma once

#include <QByteArray>
#include <QImage>

namespace vantrell::decoder {

/// Reads a picture with the libavcodec decoder of that name, as ARGB32. Null when it cannot.
QImage ReadWithCodec(const char *name, const QByteArray &bytes);

/// Reads either version of an MSP file. Null when it cannot.
QImage ReadMsp(const QByteArray &bytes);

} // namespace vantrell::decoder
