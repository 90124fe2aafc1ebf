#pragma once

#include <QDeadlineTimer>
#include <QObject>

namespace vantrell {

/// The way out of a show that loops through modal boxes. Installed as the application's event
/// filter, it notices Esc on a box within a second of Esc on the box before.
class DoubleEscape : public QObject
{
    Q_OBJECT

signals:
    void Pressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDeadlineTimer m_secondPress;
};

} // namespace vantrell
