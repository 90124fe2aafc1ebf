#pragma once

#include <QWidget>

namespace vantrell {

/// A black window without a frame: the player window, and the backdrop behind it.
class RunWindow : public QWidget
{
    Q_OBJECT

public:
    explicit RunWindow(const QString &name);

signals:
    /// Esc was pressed in the window, or it is being closed.
    void StopRequested();
    void RightClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

} // namespace vantrell
