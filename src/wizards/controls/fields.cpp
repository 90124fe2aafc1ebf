#include "wizards/controls/fields.h"

#include <QKeyEvent>
#include <QTimer>

namespace vantrell {

bool IsMoveWithinWindow(const QFocusEvent &event)
{
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

void TextField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The press that brings the focus is still to come, and would drop the selection.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    else if (event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void TextField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (IsMoveWithinWindow(*event))
        emit FocusLost();
}

void NumberField::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool refused = typed.size() == 1 && typed.front() >= u':' && typed.front() <= u'z';
    if (!refused || event->modifiers().testFlag(Qt::ControlModifier))
        TextField::keyPressEvent(event);
}

} // namespace vantrell
