#pragma once

#include "decoder/byte_reader.h"

#include <QImage>
#include <QList>
#include <QRect>

namespace vantrell::decoder {

QRgb TakePictColor(Cursor &cursor);

/// One bitmap of a PICT file. Its description and its rows lie apart, so reading takes two steps.
/// Both throw Refusal.
class PictRaster
{
public:
    /// Takes the description. A direct raster holds colours, any other indexes a palette.
    PictRaster(Cursor &cursor, bool isDirect);

    QRect Bounds() const { return m_bounds; }
    QImage TakeRows(Cursor &cursor, bool mayBePacked) const;

private:
    void TakePalette(Cursor &cursor);
    QByteArray TakeRow(Cursor &cursor, bool isPacked) const;
    QRgb Pixel(QByteArrayView row, qsizetype x, bool isPacked) const;

    QRect m_bounds;
    qsizetype m_rowSize = 0;
    quint32 m_packing = 0;
    qsizetype m_depth = 1;
    qsizetype m_channels = 1;
    QList<QRgb> m_palette{qRgb(255, 255, 255), qRgb(0, 0, 0)};
};

} // namespace vantrell::decoder
