#include "decoder/pictures/pict_geometry.h"

namespace vantrell::decoder {

namespace {

constexpr int EndOfList = 0x7FFF;

int TakeCoordinate(Cursor &cursor)
{
    return qint16(cursor.TakeNumber(2));
}

/// A polygon or a region starts with its own size, those two bytes included.
Cursor TakeSized(Cursor &cursor)
{
    return Cursor(cursor.Take(qsizetype(cursor.TakeNumber(2)) - 2));
}

} // namespace

QPoint TakePictPoint(Cursor &cursor)
{
    const int y = TakeCoordinate(cursor);
    return {TakeCoordinate(cursor), y};
}

QRect TakePictRectangle(Cursor &cursor)
{
    const QPoint corner = TakePictPoint(cursor);
    const QPoint extent = TakePictPoint(cursor) - corner;
    return {corner, QSize(extent.x(), extent.y())};
}

QPolygonF TakePictPolygon(Cursor &cursor)
{
    Cursor points = TakeSized(cursor);
    TakePictRectangle(points); // the bounds
    QPolygonF polygon;
    while (!points.AtEnd())
        polygon.append(TakePictPoint(points));
    return polygon;
}

QPainterPath TakePictRegion(Cursor &cursor)
{
    Cursor rows = TakeSized(cursor);
    const QRectF bounds = TakePictRectangle(rows);
    QPainterPath region;
    if (rows.AtEnd())
        region.addRect(bounds);
    // Each span turns all that lies below it inside out, as the path's odd-even rule does.
    for (int y; !rows.AtEnd() && (y = TakeCoordinate(rows)) != EndOfList;) {
        for (int x; (x = TakeCoordinate(rows)) != EndOfList;)
            region.addRect(QRectF(QPointF(x, y), QPointF(TakeCoordinate(rows), bounds.bottom())));
    }
    return region;
}

} // namespace vantrell::decoder
