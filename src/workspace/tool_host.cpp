#include "workspace/tool_host.h"

#include "platform/desktop/windows.h"

namespace vantrell {

ToolHost::ToolHost(QWidget &mainWindow, QWidget &canvas)
    : m_mainWindow(mainWindow), m_canvas(canvas)
{}

ToolHost::~ToolHost()
{
    delete m_tool;
}

void ToolHost::Open(std::unique_ptr<QDialog> tool)
{
    m_tool = tool.release();
    connect(m_tool, &QDialog::finished, this, &ToolHost::Finish, Qt::SingleShotConnection);
    Lock(true);
    SetOwner(*m_tool, &m_canvas);
    m_tool->show();
}

void ToolHost::Lock(bool locked)
{
    m_mainWindow.setDisabled(locked);
    m_canvas.setDisabled(locked);
}

void ToolHost::Finish()
{
    m_tool->deleteLater();
    Lock(false);
    m_mainWindow.activateWindow();
}

} // namespace vantrell
