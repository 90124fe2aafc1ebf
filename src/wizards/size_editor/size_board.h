#pragma once

#include "core/edge_drag.h"

#include <QWidget>

#include <optional>

class QLabel;
class QRubberBand;

namespace vantrell {

/// The show screen at half scale, with a rectangle that the user drags by its inside or its edges.
/// Its interface is in twips at full scale.
class SizeBoard : public QWidget
{
    Q_OBJECT

public:
    explicit SizeBoard(QSize canvas);

    QRect Rectangle() const { return m_rectangle; }
    void SetRectangle(const QRect &rectangle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void BeginDrag(QPointF point);
    void FollowMouse(QPointF point);
    void EndDrag();

    QLabel *m_picture;
    QRubberBand *m_band;
    QRect m_rectangle;
    QRect m_bandRectangle;
    std::optional<EdgeDrag> m_drag;
};

} // namespace vantrell
