#pragma once

#include <QByteArray>
#include <QImage>

namespace vantrell::decoder {

/// The unused block at the start of a PICT file. One saved from the clipboard lacks it.
inline constexpr qsizetype PictBlockSize = 512;

/// A PICT file without that block.
QByteArray PictContent(const QByteArray &bytes);

/// Draws the bitmaps, shapes and texts of PICT content. Throws Refusal for anything else, such as
/// an embedded JPEG.
QImage ReadPictContent(const QByteArray &content);

} // namespace vantrell::decoder
