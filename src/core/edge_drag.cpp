#include "core/edge_drag.h"

#include <cmath>

namespace vantrell {

namespace {

constexpr double NearZone = 100;
constexpr double FarZone = 150;

} // namespace

EdgeDrag::EdgeDrag(const QRectF &rectangle, QPointF grab) : m_start(rectangle), m_grab(grab)
{
    m_edges.setFlag(Qt::LeftEdge, grab.x() < rectangle.left() + NearZone);
    m_edges.setFlag(Qt::TopEdge, grab.y() < rectangle.top() + NearZone);
    m_edges.setFlag(Qt::RightEdge, grab.x() > rectangle.right() - FarZone);
    m_edges.setFlag(Qt::BottomEdge, grab.y() > rectangle.bottom() - FarZone);
}

Qt::CursorShape EdgeDrag::Pointer() const
{
    if (m_edges.testFlags(Qt::TopEdge | Qt::LeftEdge)
        || m_edges.testFlags(Qt::BottomEdge | Qt::RightEdge))
        return Qt::SizeFDiagCursor;
    const bool sideways = m_edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
    if (m_edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge))
        return sideways ? Qt::SizeBDiagCursor : Qt::SizeVerCursor;
    return sideways ? Qt::SizeHorCursor : Qt::SizeAllCursor;
}

QRectF EdgeDrag::RectangleAt(QPointF point) const
{
    if (!m_edges)
        return m_start.translated(point - m_grab);

    QRectF dragged = m_start;
    if (m_edges.testFlag(Qt::LeftEdge))
        dragged.setLeft(point.x());
    else if (m_edges.testFlag(Qt::RightEdge))
        dragged.setRight(point.x());
    if (m_edges.testFlag(Qt::TopEdge))
        dragged.setTop(point.y());
    else if (m_edges.testFlag(Qt::BottomEdge))
        dragged.setBottom(point.y());
    return {dragged.topLeft(), QSizeF(std::abs(dragged.width()), std::abs(dragged.height()))};
}

} // namespace vantrell
