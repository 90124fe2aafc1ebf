#pragma once

#include <QByteArray>

namespace vantrell::decoder {

struct Rewrapped
{
    const char *Format; ///< "TIFF" or "JPEG"
    QByteArray Bytes;
};

/// Rewraps the first image of an IOCA file, bare or inside a MO:DCA document, in a common format
/// that compresses in the same way. Throws Refusal.
Rewrapped RewrapIoca(const QByteArray &bytes);

} // namespace vantrell::decoder
