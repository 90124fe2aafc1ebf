#include "script/template_list.h"

#include <QKeyEvent>

namespace vantrell {

namespace {

bool StepsToAnEntry(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        // A typed letter would step to the next entry that begins with it.
        return !event.text().isEmpty() && event.text().front().isPrint();
    }
}

} // namespace

TemplateList::TemplateList(const QString &text)
{
    setPlaceholderText(text);
    QPalette colors = palette();
    colors.setBrush(QPalette::PlaceholderText, colors.buttonText());
    setPalette(colors);
}

void TemplateList::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void TemplateList::keyPressEvent(QKeyEvent *event)
{
    if (StepsToAnEntry(*event))
        showPopup();
    else
        QComboBox::keyPressEvent(event);
}

} // namespace vantrell
