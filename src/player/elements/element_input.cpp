#include "player/elements/element_input.h"

#include "core/project.h"
#include "platform/desktop/twips.h"
#include "player/elements/element.h"

#include <QMouseEvent>
#include <QWidget>

namespace vantrell {

namespace {

QPoint TwipsIn(const QWidget &widget, const QMouseEvent &event)
{
    return ToTwips(widget.mapFromGlobal(event.globalPosition().toPoint()));
}

} // namespace

ElementInput::ElementInput(Element &element, Project &project)
    : m_element(element), m_project(project)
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
        return Press(under, static_cast<QMouseEvent &>(*event));
    case QEvent::MouseMove:
        Move(under, static_cast<QMouseEvent &>(*event));
        return m_edit.has_value();
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent &>(*event).button() == Qt::RightButton)
            EndEdit();
        return false;
    // A modal box takes the mouse away, and the button's release with it.
    case QEvent::WindowBlocked:
        EndEdit();
        return false;
    default:
        return event->type() == QEvent::ContextMenu;
    }
}

bool ElementInput::Press(QWidget &under, const QMouseEvent &event)
{
    const QPoint point = TwipsIn(m_element.Widget(), event);
    if (m_edit)
        return true;
    if (event.button() == Qt::RightButton)
        BeginEdit(under, event);
    else if (event.button() == Qt::LeftButton && m_element.IsClickableAt(point))
        m_element.Click(point);
    else
        return false;
    return true;
}

void ElementInput::Move(QWidget &under, const QMouseEvent &event)
{
    QWidget &widget = m_element.Widget();
    if (!event.buttons().testFlag(Qt::RightButton))
        EndEdit();
    if (m_edit) {
        const QPoint point = TwipsIn(*widget.parentWidget(), event);
        widget.setGeometry(ToPixels(m_edit->Drag.RectangleAt(point).toRect()));
        m_element.Refit();
    } else if (&under == &widget) {
        const bool clickable = m_element.IsClickableAt(TwipsIn(widget, event));
        widget.setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void ElementInput::BeginEdit(QWidget &under, const QMouseEvent &event)
{
    const QWidget &widget = m_element.Widget();
    const EdgeDrag drag(ToTwips(widget.geometry()), TwipsIn(*widget.parentWidget(), event));
    m_edit = {drag, &under, under.cursor()};
    under.setCursor(drag.Pointer());
    m_project.MarkChanged();
}

void ElementInput::EndEdit()
{
    if (!m_edit)
        return;
    m_edit->Grabbed->setCursor(m_edit->FormerPointer);
    m_edit.reset();
    NumberRecord &record = m_project.Table().Numbers[m_element.Number()];
    record.SetRectangle(ToTwips(m_element.Widget().geometry()));
    m_project.MarkChanged();
}

} // namespace vantrell
