#include "player/elements/layout_editor.h"

#include "core/project.h"
#include "platform/desktop/twips.h"
#include "player/elements/element.h"

#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace vantrell {

LayoutEditor::LayoutEditor(QWidget &screen, Project &project) : m_screen(screen), m_project(project)
{
    screen.installEventFilter(this);
}

void LayoutEditor::Begin(Element &element, QWidget &under, const QMouseEvent &event)
{
    const QWidget &widget = element.Widget();
    const EdgeDrag drag(ToTwips(widget.geometry()),
                        ToTwips(m_screen.mapFromGlobal(event.globalPosition().toPoint())));
    m_edit = {&element, drag, &under, under.cursor()};
    under.setCursor(drag.Pointer());
    m_project.MarkChanged();
}

bool LayoutEditor::Take(const QMouseEvent &event)
{
    if (!m_edit)
        return false;
    if (event.type() == QEvent::MouseMove && event.buttons().testFlag(Qt::RightButton)) {
        QWidget &widget = m_edit->Edited->Widget();
        const QPoint point = ToTwips(m_screen.mapFromGlobal(event.globalPosition().toPoint()));
        widget.setGeometry(ToPixels(m_edit->Drag.RectangleAt(point).toRect()));
        m_edit->Edited->Refit();
    } else if (event.type() == QEvent::MouseButtonRelease && event.button() == Qt::RightButton) {
        End();
    }
    return true;
}

void LayoutEditor::End()
{
    if (!m_edit)
        return;
    const Edit edit = *std::exchange(m_edit, std::nullopt);
    edit.Grabbed->setCursor(edit.FormerPointer);
    NumberRecord &record = m_project.Table().Numbers[edit.Edited->Number()];
    record.SetRectangle(ToTwips(edit.Edited->Widget().geometry()));
    m_project.MarkChanged();
}

void LayoutEditor::Drop()
{
    m_edit.reset();
}

bool LayoutEditor::eventFilter(QObject * /*screen*/, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return Take(static_cast<QMouseEvent &>(*event));
    default:
        return false;
    }
}

} // namespace vantrell
