#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

// RTF holds a Windows metafile as its bare records, without the header that a .wmf file has.

namespace vantrell {

/// The device-independent bitmap of a metafile that does nothing but paint that one bitmap.
std::optional<QByteArray> BitmapWrappedIn(const QByteArray &metafile);

/// The metafile as a .wmf file that measures about this many pixels.
QByteArray AsWmfFile(const QByteArray &metafile, QSize size);

} // namespace vantrell
