#include "decoder/pictures/pict_bitmaps.h"

#include "decoder/byte_reader.h"
#include "decoder/pictures/pict_raster.h"
#include "decoder/wire/picture_wire.h"

#include <QPainter>

#include <utility>

namespace vantrell::decoder {

namespace {

constexpr qsizetype VersionOffset = 10;
constexpr QByteArrayView Version1("\x11\x01", 2);
constexpr QByteArrayView Version2("\0\x11\x02\xFF", 4);

enum Opcode : quint32 {
    Clip = 0x01,
    Bits = 0x90,
    PackedBits = 0x98,
    DirectBits = 0x9A,
    InRegion = 0x01, ///< added to one of the three above
    LongComment = 0xA1,
    End = 0xFF,
    Header = 0xC00,
};

// The operations that draw nothing, such as choosing a pen, with the size of their data.
constexpr std::pair<quint32, qsizetype> Settings[] = {
    {0x00, 0}, {0x02, 8}, {0x03, 2}, {0x04, 1}, {0x05, 2}, {0x07, 4}, {0x08, 2}, {0x09, 8},
    {0x0A, 8}, {0x0D, 2}, {0x1A, 6}, {0x1B, 6}, {0x1D, 6}, {0x1E, 0}, {0x1F, 6}, {0xA0, 2},
};

void SkipRegion(Cursor &cursor)
{
    cursor.Take(qsizetype(cursor.TakeNumber(2)) - 2);
}

/// The extended header lets a picture draw in coordinates finer than its frame.
void ReadHeader(Cursor header, QPainter &painter)
{
    constexpr quint32 Extended = 0xFFFE;
    if (header.TakeNumber(2) != Extended)
        return;
    header.Take(10); // the resolution
    if (const QRect window = TakePictRectangle(header); !window.isEmpty())
        painter.setWindow(window);
}

void DrawBitmap(quint32 opcode, Cursor &cursor, QPainter &painter)
{
    const PictRaster raster(cursor, opcode >= DirectBits);
    const QRect source = TakePictRectangle(cursor).translated(-raster.Bounds().topLeft());
    const QRect target = TakePictRectangle(cursor);
    cursor.Take(2); // the transfer mode
    if (opcode & InRegion)
        SkipRegion(cursor);
    const QImage bitmap = raster.TakeRows(cursor, opcode >= PackedBits);
    if (!target.isEmpty() && bitmap.rect().intersects(source))
        painter.drawImage(target, bitmap, source);
}

qsizetype SizeOfSetting(quint32 opcode)
{
    for (const auto &[known, size] : Settings) {
        if (opcode == known)
            return size;
    }
    throw DamagedFile();
}

void Perform(quint32 opcode, Cursor &cursor, QPainter &painter)
{
    const quint32 family = opcode & ~InRegion;
    if (family == Bits || family == PackedBits || family == DirectBits) {
        DrawBitmap(opcode, cursor, painter);
    } else if (opcode == Header) {
        ReadHeader(Cursor(cursor.Take(24)), painter);
    } else if (opcode == Clip) {
        SkipRegion(cursor);
    } else if (opcode == LongComment) {
        cursor.Take(2); // its kind
        cursor.Take(cursor.TakeNumber(2));
    } else {
        cursor.Take(SizeOfSetting(opcode));
    }
}

bool HasVersion(const QByteArray &content)
{
    const QByteArray version = content.mid(VersionOffset, Version2.size());
    return version.startsWith(Version1) || version.startsWith(Version2);
}

} // namespace

QByteArray PictContent(const QByteArray &bytes)
{
    const QByteArray content = bytes.mid(PictBlockSize);
    return HasVersion(content) ? content : bytes;
}

QImage ReadPictBitmaps(const QByteArray &content)
{
    Cursor cursor(content);
    cursor.Take(2); // the size, which overflows
    const QRect frame = TakePictRectangle(cursor);
    if (!HasVersion(content) || !wire::IsAcceptableSize(frame.width(), frame.height()))
        throw DamagedFile();
    const int opcodeSize = cursor.StartsWith(Version1.front()) ? 1 : 2;
    cursor.Take(2 * opcodeSize);

    QImage picture(frame.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setWindow(frame);
    for (quint32 opcode; (opcode = cursor.TakeNumber(opcodeSize)) != End;) {
        Perform(opcode, cursor, painter);
        cursor.Align(opcodeSize);
    }
    painter.end();
    return picture;
}

} // namespace vantrell::decoder
