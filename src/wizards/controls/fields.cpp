#include "wizards/controls/fields.h"

#include <QKeyEvent>

namespace vantrell {

void TextField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    SelectAllOnFocus(*this, *event);
}

void TextField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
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
