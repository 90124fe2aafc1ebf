#include "workspace/board.h"

#include "core/art.h"
#include "core/project.h"
#include "core/pseudo_files.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/windows.h"
#include "workspace/status_bar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace vantrell {

namespace {

constexpr QColor OutlineColor(0x14, 0x95, 0x9b);
constexpr QColor OutlineTint(0x14, 0x95, 0x9b, 0x20);

QRect PixelsOf(const QRect &outline)
{
    return ToPixels(outline).normalized();
}

// A point beyond 16 bits stands for the nearest that a number can have.
QPoint StorablePoint(QPoint pixels)
{
    NumberRecord record;
    record.SetPosition(ToTwips(pixels));
    return record.Position();
}

} // namespace

Board::Board(Project &project, StatusBar &status, QWidget *parent)
    : QWidget(parent), m_project(project), m_status(status), m_tile(ArtPicture("board"))
{
    setObjectName("FXBack");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    SetMode(m_mode);
    for (const auto signal : {&Project::WasReset, &Project::WasRead, &Project::Changed})
        connect(&project, signal, this, &Board::Rebuild);
}

void Board::SetMode(ClickMode mode)
{
    m_mode = mode;
    setCursor(PointerOf(mode));
    setToolTip(HintOf(mode));
    m_status.SetMessage(HintOf(mode));
}

void Board::PointOut(int number)
{
    const NumberRecord &record = m_project.Table().Numbers[number];
    m_status.SetMessage(SummaryOf(record));
    SetOutline(OutlineOf(record));
}

void Board::BeginMove(int number)
{
    m_moving = number;
    m_icons.Hide(number);
    PointOut(number);
    update();
    setFocus();
    grabMouse(Qt::DragMoveCursor);
}

void Board::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), m_tile);
    if (m_outline) {
        painter.setPen(OutlineColor);
        painter.setBrush(OutlineTint);
        painter.drawRect(PixelsOf(*m_outline).adjusted(0, 0, -1, -1));
    }
    m_icons.Paint(painter, event->rect());
}

void Board::mousePressEvent(QMouseEvent *event)
{
    if (m_moving)
        return;
    const QPoint globalPosition = event->globalPosition().toPoint();
    if (const int number = m_icons.NumberAt(event->pos())) {
        if (event->button() == Qt::LeftButton)
            emit IconPressed(number, globalPosition);
    } else if (event->button() == Qt::RightButton) {
        emit RightPressed(globalPosition);
    } else if (m_mode == ClickMode::Move) {
        DragWindow(*window(), globalPosition);
    } else {
        emit NumberingPressed(StorablePoint(event->pos()));
    }
}

void Board::mouseMoveEvent(QMouseEvent *event)
{
    const int number = m_moving ? 0 : m_icons.NumberAt(event->pos());
    if (number)
        return Hover(number);
    m_hovered = 0;
    const QPoint point = ToTwips(event->pos());
    SetOutline(m_moving && m_outline ? std::optional(QRect(point, m_outline->size()))
                                     : std::nullopt);
    setToolTip(m_moving ? QString() : HintOf(m_mode));
    m_status.ShowPosition(point);
}

void Board::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_moving)
        return;
    if (QApplication::widgetAt(event->globalPosition().toPoint()) == this)
        Drop(event->pos());
    else
        Rebuild();
}

void Board::keyPressEvent(QKeyEvent *event)
{
    if (m_moving && event->key() == Qt::Key_Escape)
        Rebuild();
    else
        QWidget::keyPressEvent(event);
}

// A move holds the mouse, which would then be missed by whatever window the keyboard has opened.
void Board::focusOutEvent(QFocusEvent *)
{
    if (m_moving)
        Rebuild();
}

void Board::hideEvent(QHideEvent *)
{
    Rebuild();
}

void Board::Rebuild()
{
    if (std::exchange(m_moving, 0))
        releaseMouse();
    m_icons.Rebuild(m_project.Table());
    m_outline.reset();
    update();
}

void Board::Hover(int number)
{
    NumberRecord &record = m_project.Table().Numbers[number];
    if (record.File.isEmpty())
        record.File = DeletedFile;
    setToolTip(ToolTipOf(m_project.Table(), number));
    // Once for each icon that the pointer comes onto, from the board or from another icon.
    if (std::exchange(m_hovered, number) == number && m_outline)
        return;
    PointOut(number);
    m_status.ShowPosition(record.Position());
}

void Board::Drop(QPoint point)
{
    std::vector<NumberRecord> &numbers = m_project.Table().Numbers;
    NumberRecord &record = numbers[m_moving];
    const int target = m_icons.NumberAt(point);
    record.SetPosition(target ? numbers[target].Position() : ToTwips(point));
    if (IsTooShort(record.File))
        record.File += DeletedFile;
    m_project.MarkChanged();
}

void Board::SetOutline(std::optional<QRect> outline)
{
    for (const std::optional<QRect> &changed : {m_outline, outline}) {
        if (changed)
            update(PixelsOf(*changed) + QMargins(1, 1, 1, 1));
    }
    m_outline = outline;
}

} // namespace vantrell
