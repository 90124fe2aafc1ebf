#include "decoder/pictures/pict_shapes.h"

#include "decoder/pictures/pict_geometry.h"

namespace vantrell::decoder {

namespace {

constexpr quint32 CornerSize = 0x0B;

// A line's opcode is this and its flags.
constexpr quint32 Line = 0x20;
enum LineFlag : quint32 { FromPen = 0x01, Short = 0x02 };

// A shape's opcode is the sum of its kind, its verb and maybe this flag.
constexpr quint32 SameRectangle = 0x08;
enum Verb : quint32 { Frame, Paint, Erase, Invert, Fill };
enum Kind : quint32 {
    Rectangle = 0x30,
    Rounded = 0x40,
    Oval = 0x50,
    Arc = 0x60,
    Polygon = 0x70,
    Region = 0x80,
};

quint32 KindOf(quint32 opcode)
{
    return opcode & ~0x0F;
}

quint32 VerbOf(quint32 opcode)
{
    return opcode & 0x07;
}

/// The angles count clockwise from the top.
QPainterPath TakeArc(Cursor &cursor, const QRectF &oval, bool asWedge)
{
    const int start = 90 - qint16(cursor.TakeNumber(2));
    const int sweep = -qint16(cursor.TakeNumber(2));
    QPainterPath arc(oval.center());
    if (!asWedge)
        arc.arcMoveTo(oval, start);
    arc.arcTo(oval, start, sweep);
    return arc;
}

} // namespace

bool PictShapes::Perform(quint32 opcode, Cursor &cursor)
{
    if (opcode == CornerSize)
        m_cornerRadii = QPointF(TakePictPoint(cursor)) / 2;
    else if ((opcode & ~(FromPen | Short)) == Line)
        DrawLine(opcode, cursor);
    else if (KindOf(opcode) >= Rectangle && KindOf(opcode) <= Region)
        Draw(VerbOf(opcode), TakeShape(opcode, cursor));
    else
        return false;
    return true;
}

void PictShapes::DrawLine(quint32 opcode, Cursor &cursor)
{
    const QPointF start = opcode & FromPen ? m_penPlace : TakePictPoint(cursor);
    if (opcode & Short) {
        const QByteArrayView step = cursor.Take(2);
        m_penPlace = start + QPoint(qint8(step[0]), qint8(step[1]));
    } else {
        m_penPlace = TakePictPoint(cursor);
    }
    // A line of no length is a dot.
    const QRectF dot(start, start + 2 * PenOffset());
    m_painter.fillRect(dot, m_inks.Brush(PictInks::Pen));
    QPainterPath line(start);
    line.lineTo(m_penPlace);
    Draw(Frame, line.translated(PenOffset()));
}

QPainterPath PictShapes::TakeShape(quint32 opcode, Cursor &cursor)
{
    if (KindOf(opcode) < Polygon)
        return TakeShapeInRectangle(opcode, cursor);
    if (opcode & SameRectangle)
        return {};
    const bool isFrame = VerbOf(opcode) == Frame;
    if (KindOf(opcode) == Region)
        return isFrame ? TakePictRegion(cursor).simplified() : TakePictRegion(cursor);
    QPainterPath polygon;
    polygon.addPolygon(TakePictPolygon(cursor));
    return isFrame ? polygon.translated(PenOffset()) : polygon;
}

QPainterPath PictShapes::TakeShapeInRectangle(quint32 opcode, Cursor &cursor)
{
    if (!(opcode & SameRectangle))
        m_rectangle = TakePictRectangle(cursor);
    // A frame lies wholly inside its shape.
    const bool isFrame = VerbOf(opcode) == Frame;
    const QRectF bounds = QRectF(m_rectangle) - QMarginsF(1, 1, 1, 1) * isFrame * PenOffset().x();

    QPainterPath shape;
    if (KindOf(opcode) == Rectangle)
        shape.addRect(bounds);
    else if (KindOf(opcode) == Rounded)
        shape.addRoundedRect(bounds, m_cornerRadii.x(), m_cornerRadii.y());
    else if (KindOf(opcode) == Oval)
        shape.addEllipse(bounds);
    else
        shape = TakeArc(cursor, bounds, !isFrame);
    return m_rectangle.isEmpty() ? QPainterPath() : shape;
}

void PictShapes::Draw(quint32 verb, const QPainterPath &shape)
{
    if (verb == Frame && m_inks.PenWidth() > 0) {
        m_painter.strokePath(shape, QPen(m_inks.Brush(PictInks::Pen), m_inks.PenWidth(),
                                         Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    } else if (verb == Paint) {
        m_painter.fillPath(shape, m_inks.Brush(PictInks::Pen));
    } else if (verb == Erase) {
        m_painter.fillPath(shape, m_inks.Brush(PictInks::Background));
    } else if (verb == Fill) {
        m_painter.fillPath(shape, m_inks.Brush(PictInks::Fill));
    } else if (verb == Invert) {
        m_painter.setCompositionMode(QPainter::CompositionMode_Difference);
        m_painter.fillPath(shape, Qt::white);
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

} // namespace vantrell::decoder
