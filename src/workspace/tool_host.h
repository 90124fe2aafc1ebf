#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

namespace vantrell {

/// Holds the one wizard or editor that may be open, and keeps the design windows locked meanwhile.
class ToolHost : public QObject
{
    Q_OBJECT

public:
    ToolHost(QWidget &mainWindow, QWidget &canvas);
    ~ToolHost() override;

    /// Shows the tool above the canvas. It is deleted after it has finished.
    void Open(std::unique_ptr<QDialog> tool);

private:
    void Lock(bool locked);
    void Finish();

    QWidget &m_mainWindow;
    QWidget &m_canvas;
    QPointer<QDialog> m_tool;
};

} // namespace vantrell
