#pragma once

#include <QByteArray>
#include <QImage>

namespace vantrell::decoder {

/// Reads the flattened picture that a PSD file keeps behind its layers. Throws Refusal.
QImage ReadPsd(const QByteArray &bytes);

} // namespace vantrell::decoder
