#include "platform/richtext/metafile.h"

#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QRect>
#include <QtEndian>

#include <algorithm>

namespace vantrell {

namespace {

constexpr int HeaderSize = 18;
constexpr int RecordHeaderSize = 6;
constexpr quint32 FileKey = 0x9AC6CDD7;
constexpr int PixelsPerInch = 72; // at which the decoder draws

enum Function : quint16 {
    SetWindowOrigin = 0x020B,
    SetWindowExtent = 0x020C,
    CopyBitmap = 0x0940,
    StretchBitmap = 0x0B41,
    StretchBitmapBits = 0x0F43,
};

// Lines, polygons, rectangles, ellipses and their parts, and text.
constexpr quint16 DrawingFunctions[] = {0x0213, 0x0324, 0x0325, 0x0538, 0x041B, 0x061C,
                                        0x0418, 0x0817, 0x081A, 0x0830, 0x0521, 0x0A32};

struct Record
{
    quint16 Function;
    QByteArrayView Parameters;
};

QList<Record> RecordsOf(QByteArrayView metafile)
{
    QList<Record> records;
    for (qsizetype at = HeaderSize; at + RecordHeaderSize <= metafile.size();) {
        const qint64 size = 2 * qint64(qFromLittleEndian<quint32>(metafile.data() + at));
        if (size < RecordHeaderSize || size > metafile.size() - at)
            break;
        records.append({qFromLittleEndian<quint16>(metafile.data() + at + 4),
                        metafile.sliced(at, size).sliced(RecordHeaderSize)});
        at += size;
    }
    return records;
}

/// Where among the parameters of a function its bitmap starts.
std::optional<int> BitmapOffset(quint16 function)
{
    switch (function) {
    case CopyBitmap:
        return 16;
    case StretchBitmap:
        return 20;
    case StretchBitmapBits:
        return 22;
    default:
        return std::nullopt;
    }
}

std::optional<QPoint> FirstPointOf(Function function, const QList<Record> &records)
{
    for (const Record &record : records) {
        if (record.Function == function && record.Parameters.size() >= 4) {
            return QPoint(qFromLittleEndian<qint16>(record.Parameters.data() + 2),
                          qFromLittleEndian<qint16>(record.Parameters.data()));
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> BitmapWrappedIn(const QByteArray &metafile)
{
    std::optional<QByteArray> bitmap;
    for (const Record &record : RecordsOf(metafile)) {
        const std::optional<int> offset = BitmapOffset(record.Function);
        if (std::count(std::begin(DrawingFunctions), std::end(DrawingFunctions), record.Function)
                > 0
            || (offset && bitmap))
            return std::nullopt;
        if (offset && *offset < record.Parameters.size())
            bitmap = record.Parameters.sliced(*offset).toByteArray();
    }
    return bitmap;
}

QByteArray AsWmfFile(const QByteArray &metafile, QSize size)
{
    if (metafile.size() >= 4 && qFromLittleEndian<quint32>(metafile.data()) == FileKey)
        return metafile;
    const QList<Record> records = RecordsOf(metafile);
    const QPoint origin = FirstPointOf(SetWindowOrigin, records).value_or(QPoint());
    const QPoint extent =
        FirstPointOf(SetWindowExtent, records).value_or(QPoint(size.width(), size.height()));
    const QPoint corner = origin + extent;
    const int unitsPerInch = std::clamp(qAbs(extent.x()) * PixelsPerInch / size.width(), 1, 0x7FFF);

    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    quint16 checksum = 0;
    for (const int word : {int(FileKey & 0xFFFF), int(FileKey >> 16), 0, origin.x(), origin.y(),
                           corner.x(), corner.y(), unitsPerInch, 0, 0}) {
        out << quint16(word);
        checksum ^= quint16(word);
    }
    out << checksum;
    return header + metafile;
}

} // namespace vantrell
