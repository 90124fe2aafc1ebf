#include "wizards/size_editor/size_board.h"

#include "core/art.h"
#include "core/number_text.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/twips.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

namespace vantrell {

namespace {

QRectF Halved(const QRectF &rectangle)
{
    return {rectangle.topLeft() / 2, rectangle.size() / 2};
}

QRect Doubled(const QRectF &half)
{
    return {ClampToInt16(2 * half.x()), ClampToInt16(2 * half.y()), ClampToInt16(2 * half.width()),
            ClampToInt16(2 * half.height())};
}

QRect PixelsOnBoard(const QRect &rectangle)
{
    // A rectangle of no width or height could never be grabbed again.
    constexpr QSize Smallest(3, 3);
    const QRect pixels = ToPixels(Halved(rectangle).toRect());
    return {pixels.topLeft(), pixels.size().expandedTo(Smallest)};
}

} // namespace

SizeBoard::SizeBoard(QSize canvas)
    : m_picture(MakeArtLabel("Image1", "rectangle")),
      m_band(MakeNamed<QRubberBand>("DD", QRubberBand::Rectangle, this))
{
    setFixedSize(ToPixels(canvas / 2));
    QLabel *scale = MakeLabel("Label1", "1/2 Size");
    scale->setPalette(QPalette(Qt::white));
    (new QVBoxLayout(this))->addWidget(scale, 0, Qt::AlignBottom | Qt::AlignRight);

    m_picture->setParent(this);
    m_picture->setScaledContents(true);
    m_picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_picture->setMouseTracking(true);
    m_picture->installEventFilter(this);
    m_band->raise();
}

void SizeBoard::SetRectangle(const QRect &rectangle)
{
    m_rectangle = rectangle;
    m_picture->setGeometry(PixelsOnBoard(rectangle));
}

bool SizeBoard::eventFilter(QObject *watched, QEvent *event)
{
    const auto point = [this, event] {
        return m_picture->mapToParent(static_cast<QMouseEvent *>(event)->position())
               * TwipsPerPixel;
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        BeginDrag(point());
        return true;
    case QEvent::MouseMove:
        FollowMouse(point());
        return true;
    case QEvent::MouseButtonRelease:
        EndDrag();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void SizeBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), ArtPicture("board"));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SizeBoard::BeginDrag(QPointF point)
{
    m_drag.emplace(Halved(m_rectangle), point);
    m_picture->setCursor(m_drag->Pointer());
    m_bandRectangle = m_rectangle;
    m_band->setGeometry(m_picture->geometry());
    m_band->show();
}

void SizeBoard::FollowMouse(QPointF point)
{
    if (!m_drag) {
        m_picture->setCursor(EdgeDrag(Halved(m_rectangle), point).Pointer());
        return;
    }
    m_bandRectangle = Doubled(m_drag->RectangleAt(point));
    m_band->setGeometry(PixelsOnBoard(m_bandRectangle));
}

void SizeBoard::EndDrag()
{
    if (!m_drag)
        return;
    m_drag.reset();
    m_picture->unsetCursor();
    m_band->hide();
    SetRectangle(m_bandRectangle);
}

} // namespace vantrell
