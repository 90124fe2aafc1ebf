#pragma once

#include <QRectF>

namespace vantrell {

/// Moving or resizing a rectangle with the mouse. A grab near an edge or a corner drags that
/// edge or corner; any other moves the whole. The rectangle and all points are in twips of the
/// window or board on which it lies.
class EdgeDrag
{
public:
    EdgeDrag(const QRectF &rectangle, QPointF grab);

    /// The pointer that tells what this grab does.
    Qt::CursorShape Pointer() const;
    /// The rectangle once the mouse is at this point. Its size is never negative.
    QRectF RectangleAt(QPointF point) const;

private:
    QRectF m_start;
    QPointF m_grab;
    Qt::Edges m_edges;
};

} // namespace vantrell
