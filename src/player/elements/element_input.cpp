#include "player/elements/element_input.h"

#include "platform/desktop/twips.h"
#include "player/elements/element.h"
#include "player/elements/layout_editor.h"

#include <QMouseEvent>
#include <QWidget>

namespace vantrell {

namespace {

QPoint TwipsIn(const QWidget &widget, const QMouseEvent &event)
{
    return ToTwips(widget.mapFromGlobal(event.globalPosition().toPoint()));
}

} // namespace

ElementInput::ElementInput(Element &element, LayoutEditor &editor)
    : m_element(element), m_editor(editor)
{
    QWidget &widget = element.Widget();
    widget.setMouseTracking(true);
    widget.installEventFilter(this);
    for (QWidget *part : widget.findChildren<QWidget *>())
        part->installEventFilter(this);
}

bool ElementInput::eventFilter(QObject *watched, QEvent *event)
{
    auto &under = static_cast<QWidget &>(*watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return m_editor.Take(static_cast<QMouseEvent &>(*event))
               || Press(under, static_cast<QMouseEvent &>(*event));
    case QEvent::MouseMove:
        if (m_editor.Take(static_cast<QMouseEvent &>(*event)))
            return true;
        Move(under, static_cast<QMouseEvent &>(*event));
        return false;
    case QEvent::MouseButtonRelease:
        return m_editor.Take(static_cast<QMouseEvent &>(*event));
    // A modal box takes the mouse away, and the button's release with it.
    case QEvent::WindowBlocked:
        m_editor.End();
        return false;
    default:
        return event->type() == QEvent::ContextMenu;
    }
}

bool ElementInput::Press(QWidget &under, const QMouseEvent &event)
{
    const QPoint point = TwipsIn(m_element.Widget(), event);
    const Qt::MouseButton button = event.button();
    if (button == Qt::RightButton
        || (button != Qt::LeftButton && m_element.EditsOnAnyOtherButton()))
        m_editor.Begin(m_element, under, event);
    else if (button == Qt::LeftButton && m_element.IsClickableAt(point))
        m_element.Click(point);
    else
        return false;
    return true;
}

void ElementInput::Move(QWidget &under, const QMouseEvent &event)
{
    QWidget &widget = m_element.Widget();
    if (&under == &widget) {
        const bool clickable = m_element.IsClickableAt(TwipsIn(widget, event));
        widget.setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

} // namespace vantrell
