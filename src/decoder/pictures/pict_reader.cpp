#include "decoder/pictures/pict_reader.h"

#include "decoder/pictures/pict_geometry.h"
#include "decoder/pictures/pict_raster.h"
#include "decoder/pictures/pict_shapes.h"
#include "decoder/pictures/pict_text.h"
#include "decoder/wire/picture_wire.h"

#include <utility>

namespace vantrell::decoder {

namespace {

constexpr qsizetype VersionOffset = 10;
constexpr QByteArrayView Version1("\x11\x01", 2);
constexpr QByteArrayView Version2("\0\x11\x02\xFF", 4);

enum Opcode : quint32 {
    Clip = 0x01,
    MoveOrigin = 0x0C,
    Bits = 0x90,
    PackedBits = 0x98,
    DirectBits = 0x9A,
    InRegion = 0x01, ///< added to one of the three above
    LongComment = 0xA1,
    End = 0xFF,
    Header = 0xC00,
};

// What is passed over, such as the finer spacing of text, with the size of its data.
constexpr std::pair<quint32, qsizetype> Ignored[] = {
    {0x00, 0}, {0x05, 2}, {0x06, 4}, {0x10, 8},  {0x15, 2}, {0x16, 2}, {0x1C, 0},
    {0x1D, 6}, {0x1E, 0}, {0x1F, 6}, {0x2D, 10}, {0x2E, 6}, {0xA0, 2},
};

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

void ClipTo(const QPainterPath &region, QPainter &painter, Qt::ClipOperation operation)
{
    // Some writers of plain bitmaps leave the region at nothing.
    if (!region.isEmpty())
        painter.setClipPath(region, operation);
}

void DrawBitmap(quint32 opcode, Cursor &cursor, QPainter &painter)
{
    constexpr quint32 WhiteIsClear = 1;
    const PictRaster raster(cursor, opcode >= DirectBits);
    const QRect source = TakePictRectangle(cursor).translated(-raster.Bounds().topLeft());
    const QRect target = TakePictRectangle(cursor);
    const quint32 mode = cursor.TakeNumber(2);
    const QPainterPath mask = opcode & InRegion ? TakePictRegion(cursor) : QPainterPath();
    const QImage bitmap = raster.TakeRows(cursor, opcode >= PackedBits);
    if (target.isEmpty() || !bitmap.rect().intersects(source))
        return;
    painter.save();
    ClipTo(mask, painter, Qt::IntersectClip);
    painter.setCompositionMode(mode == WhiteIsClear ? QPainter::CompositionMode_Multiply
                                                    : QPainter::CompositionMode_Source);
    painter.drawImage(target, bitmap, source);
    painter.restore();
}

qsizetype SizeOfIgnored(quint32 opcode)
{
    for (const auto &[known, size] : Ignored) {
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
        ClipTo(TakePictRegion(cursor), painter, Qt::ReplaceClip);
    } else if (opcode == MoveOrigin) {
        painter.translate(-TakePictPoint(cursor).transposed());
    } else if (opcode == LongComment) {
        cursor.Take(2); // its kind
        cursor.Take(cursor.TakeNumber(2));
    } else {
        cursor.Take(SizeOfIgnored(opcode));
    }
}

void PerformAll(Cursor &cursor, int opcodeSize, QPainter &painter)
{
    PictInks inks;
    PictShapes shapes(painter, inks);
    PictText text(painter, inks);
    for (quint32 opcode; (opcode = cursor.TakeNumber(opcodeSize)) != End;) {
        if (!inks.Perform(opcode, cursor) && !shapes.Perform(opcode, cursor)
            && !text.Perform(opcode, cursor))
            Perform(opcode, cursor, painter);
        cursor.Align(opcodeSize);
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

QImage ReadPictContent(const QByteArray &content)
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
    painter.setWindow(frame);
    PerformAll(cursor, opcodeSize, painter);
    painter.end();
    return picture;
}

} // namespace vantrell::decoder
