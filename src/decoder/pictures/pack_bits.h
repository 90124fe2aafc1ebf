#pragma once

#include <QByteArray>

namespace vantrell::decoder {

/// Unpacks a row of `size` bytes from PackBits runs, which count in units of `unit` bytes.
/// Throws Refusal when they give less.
QByteArray UnpackRow(QByteArrayView packed, qsizetype size, qsizetype unit = 1);

} // namespace vantrell::decoder
