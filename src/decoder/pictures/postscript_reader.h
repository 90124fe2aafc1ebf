#pragma once

#include <QByteArray>
#include <QImage>

namespace vantrell::decoder {

/// Has Ghostscript draw the first page, a pixel to a point, on a transparent ground. Null when it
/// cannot. Throws Refusal when Ghostscript is missing.
QImage ReadPostScript(const QByteArray &bytes);

} // namespace vantrell::decoder
