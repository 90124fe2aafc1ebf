#include "player/double_escape.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <chrono>

using namespace std::chrono_literals;

namespace vantrell {

bool DoubleEscape::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || watched != QApplication::activeModalWidget()
        || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape) {
        return false;
    }
    const bool isSecond = !m_secondPress.hasExpired();
    m_secondPress.setRemainingTime(isSecond ? 0s : 1s);
    if (isSecond)
        emit Pressed();
    return false;
}

} // namespace vantrell
