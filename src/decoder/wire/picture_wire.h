#pragma once

#include <QLatin1StringView>
#include <QtGlobal>

// The picture job takes a format's ending, such as "pcx", as its argument and the file's bytes as
// its input, so the decoder never sees a file name. It answers a PictureHeader and then the rows of
// pixels from the top, in QImage::Format_ARGB32.

namespace vantrell::wire {

inline constexpr QLatin1StringView PictureJob("picture");

struct PictureHeader
{
    qint32 Width = 0;
    qint32 Height = 0;
};

/// No picture may have more pixels than this.
inline constexpr qint64 MostPixels = 128'000'000;

constexpr bool IsAcceptableSize(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= MostPixels / height;
}

} // namespace vantrell::wire
