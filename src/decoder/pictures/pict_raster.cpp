#include "decoder/pictures/pict_raster.h"

#include "decoder/pictures/blank_pictures.h"
#include "decoder/pictures/pack_bits.h"
#include "decoder/pictures/pict_geometry.h"
#include "decoder/wire/picture_wire.h"

#include <bit>

namespace vantrell::decoder {

namespace {

enum Packing : quint32 { Unpacked = 1, ThreeBytes = 2 };

constexpr quint32 HighestBit = 0x8000;
constexpr qsizetype ShortestPackedRow = 8;
constexpr qsizetype LongestRowWithShortCount = 250;

QRgb FromFiveBitChannels(quint16 pixel)
{
    const auto channel = [pixel](int shift) { return (pixel >> shift & 31) * 255 / 31; };
    return qRgb(channel(10), channel(5), channel(0));
}

} // namespace

QRgb TakePictColor(Cursor &cursor)
{
    const QByteArrayView words = cursor.Take(6);
    return qRgb(words[0], words[2], words[4]);
}

PictRaster::PictRaster(Cursor &cursor, bool isDirect)
{
    cursor.Take(isDirect ? 4 : 0); // an address in memory
    const quint32 sizeAndKind = cursor.TakeNumber(2);
    m_rowSize = sizeAndKind & ~HighestBit;
    m_bounds = TakePictRectangle(cursor);
    const bool isInColor = sizeAndKind & HighestBit;
    if (isInColor) {
        cursor.Take(2); // the version
        m_packing = cursor.TakeNumber(2);
        cursor.Take(14); // the packed size, the resolution and the type of pixel
        m_depth = cursor.TakeNumber(2);
        m_channels = cursor.TakeNumber(2);
        cursor.Take(14); // the bits of a channel, and more addresses
    }
    if (isInColor && !isDirect)
        TakePalette(cursor);

    const bool knowsDepth = m_depth == 32 ? m_channels == 3 || m_channels == 4
                                          : m_depth <= 16 && std::has_single_bit(quint32(m_depth));
    if (!knowsDepth || !wire::IsAcceptableSize(m_bounds.width(), m_bounds.height())
        || m_bounds.width() * m_depth > 8 * m_rowSize)
        throw DamagedFile();
}

QImage PictRaster::TakeRows(Cursor &cursor, bool mayBePacked) const
{
    const bool isPacked = mayBePacked && m_rowSize >= ShortestPackedRow && m_packing != Unpacked
                          && m_packing != ThreeBytes;
    QImage picture(m_bounds.size(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const QByteArray row = TakeRow(cursor, isPacked);
        auto *pixels = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (qsizetype x = 0; x < m_bounds.width(); ++x)
            pixels[x] = Pixel(row, x, isPacked);
    }
    return OpaqueIfInvisible(picture);
}

void PictRaster::TakePalette(Cursor &cursor)
{
    cursor.Take(4); // the seed
    const bool isInOrder = cursor.TakeNumber(2) & HighestBit;
    const quint32 last = cursor.TakeNumber(2);
    m_palette.fill(qRgb(0, 0, 0), 256);
    for (quint32 entry = 0; entry <= last; ++entry) {
        const quint32 index = cursor.TakeNumber(2);
        m_palette[quint8(isInOrder ? entry : index)] = TakePictColor(cursor);
    }
}

QByteArray PictRaster::TakeRow(Cursor &cursor, bool isPacked) const
{
    const qsizetype width = m_bounds.width();
    if (m_depth == 32 && m_packing == ThreeBytes)
        return cursor.Take(3 * width).toByteArray();
    if (!isPacked)
        return cursor.Take(m_rowSize).toByteArray();
    const qsizetype size = m_depth == 32 ? m_channels * width : (width * m_depth + 7) / 8;
    const quint32 packedSize = cursor.TakeNumber(m_rowSize > LongestRowWithShortCount ? 2 : 1);
    return UnpackRow(cursor.Take(packedSize), size, m_depth == 16 ? 2 : 1);
}

QRgb PictRaster::Pixel(QByteArrayView row, qsizetype x, bool isPacked) const
{
    if (m_depth <= 8) {
        const qsizetype bit = x * m_depth;
        return m_palette.value(quint8(row[bit / 8] << bit % 8) >> (8 - m_depth));
    }
    if (m_depth == 16)
        return FromFiveBitChannels(BigEndianAt<quint16>(row, 2 * x));

    // A packed row holds one channel after the other. Blue is always the last.
    const qsizetype width = m_bounds.width();
    const qsizetype stored = row.size() < 4 * width ? 3 : 4;
    const auto fromEnd = [&](qsizetype back) {
        return row[isPacked ? (stored - back) * width + x : stored * x + stored - back];
    };
    return qRgba(fromEnd(3), fromEnd(2), fromEnd(1),
                 stored == 4 && m_channels == 4 ? fromEnd(4) : 255);
}

} // namespace vantrell::decoder
