#pragma once

#include <QByteArray>

namespace vantrell::decoder {

/// Rewraps the first image of an IOCA file, bare or inside a MO:DCA document, as a TIFF: the two
/// share their ways of compressing. Throws Refusal.
QByteArray IocaAsTiff(const QByteArray &bytes);

} // namespace vantrell::decoder
