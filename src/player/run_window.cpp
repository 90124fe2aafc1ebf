#include "player/run_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vantrell {

RunWindow::RunWindow(const QString &name) : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A black palette would be handed down to the elements.
void RunWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Qt::black);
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
