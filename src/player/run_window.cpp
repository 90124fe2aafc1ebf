#include "player/run_window.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace vantrell {

RunWindow::RunWindow(const QString &name) : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setObjectName(name);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::black);
    setPalette(colors);
}

void RunWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        emit StopRequested();
}

void RunWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit RightClicked();
}

void RunWindow::closeEvent(QCloseEvent *)
{
    emit StopRequested();
}

} // namespace vantrell
