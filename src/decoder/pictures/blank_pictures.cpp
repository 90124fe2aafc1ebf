#include "decoder/pictures/blank_pictures.h"

#include <algorithm>

namespace vantrell::decoder {

namespace {

bool NoPixelHas(const QImage &picture, QRgb bits)
{
    const auto *pixels = reinterpret_cast<const QRgb *>(picture.constBits());
    return std::none_of(pixels, pixels + qsizetype(picture.width()) * picture.height(),
                        [bits](QRgb pixel) { return pixel & bits; });
}

} // namespace

bool IsAllBlack(const QImage &picture)
{
    return NoPixelHas(picture, RGB_MASK);
}

QImage OpaqueIfInvisible(const QImage &picture)
{
    return NoPixelHas(picture, ~RGB_MASK) ? picture.convertToFormat(QImage::Format_RGB32) : picture;
}

} // namespace vantrell::decoder
