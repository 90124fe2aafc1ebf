#pragma once

#include <QByteArray>
#include <QImage>

namespace vantrell::decoder {

/// The unused block at the start of a PICT file. One saved from the clipboard lacks it.
inline constexpr qsizetype PictBlockSize = 512;

/// A PICT file without that block.
QByteArray PictContent(const QByteArray &bytes);

/// Reads PICT content that consists of bitmaps. Throws Refusal when it draws anything else.
QImage ReadPictBitmaps(const QByteArray &content);

} // namespace vantrell::decoder
