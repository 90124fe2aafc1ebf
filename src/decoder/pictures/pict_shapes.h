#pragma once

#include "decoder/pictures/pict_inks.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrell::decoder {

/// Draws the lines, rectangles, ovals, arcs, polygons and regions of a PICT file.
class PictShapes
{
public:
    PictShapes(QPainter &painter, const PictInks &inks) : m_painter(painter), m_inks(inks) {}

    /// Answers whether the opcode is one of these. Throws Refusal.
    bool Perform(quint32 opcode, Cursor &cursor);

private:
    void DrawLine(quint32 opcode, Cursor &cursor);
    QPainterPath TakeShape(quint32 opcode, Cursor &cursor);
    QPainterPath TakeShapeInRectangle(quint32 opcode, Cursor &cursor);
    void Draw(quint32 verb, const QPainterPath &shape);

    /// The pen hangs to the right of a line and below it.
    QPointF PenOffset() const { return QPointF(0.5, 0.5) * m_inks.PenWidth(); }

    QPainter &m_painter;
    const PictInks &m_inks;
    QPointF m_penPlace;
    QPointF m_cornerRadii;
    QRect m_rectangle;
};

} // namespace vantrell::decoder
