#include "workspace/tools.h"

#include "core/project.h"
#include "editing/bundling/bundling_wizard.h"
#include "editing/number_edit/number_edit.h"
#include "editing/sheet/appearance_sheet.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/windows.h"
#include "wizards/folder_wizard.h"
#include "wizards/number_appender.h"
#include "wizards/numbering/numbering_wizard.h"

namespace vantrell {

Tools::Tools(Project &project, QWidget &mainWindow, QWidget &canvas)
    : m_project(project), m_mainWindow(mainWindow), m_canvas(canvas), m_quickNumbering(project),
      m_copiedSettings(project)
{}

Tools::~Tools()
{
    delete m_tool;
}

void Tools::MakeNumberAt(QPoint position, ClickMode mode)
{
    if (const auto refusal = NumberRefusal(m_project.Table()))
        refusal->Show();
    else if (mode == ClickMode::QuickNumbering)
        m_quickNumbering.MakeNumberAt(position);
    else if (mode == ClickMode::FolderNumbering)
        Open(std::make_unique<FolderWizard>(m_project, position));
    else
        Open(std::make_unique<NumberingWizard>(m_project, position, m_wizardFolder));
}

void Tools::OpenPropertyEditor(int number)
{
    if (!RefuseEmptyProject())
        Open(std::make_unique<AppearanceSheet>(m_project, m_copiedSettings, number));
}

void Tools::OpenNumberListEditor()
{
    if (!RefuseEmptyProject())
        Open(std::make_unique<NumberEdit>(m_project));
}

void Tools::OpenBundlingWizard()
{
    if (auto wizard = BundlingWizard::For(m_project))
        Open(std::move(wizard));
}

bool Tools::RefuseEmptyProject() const
{
    if (m_project.Table().NumberCount > 0)
        return false;
    ShowMessage("No contents to adjust.", MessageStyle::Exclamation, "Information");
    return true;
}

void Tools::Open(std::unique_ptr<QDialog> tool)
{
    m_tool = tool.release();
    connect(m_tool, &QDialog::finished, this, &Tools::Finish, Qt::SingleShotConnection);
    Lock(true);
    SetOwner(*m_tool, &m_canvas);
    m_tool->show();
}

void Tools::Lock(bool locked)
{
    m_mainWindow.setDisabled(locked);
    m_canvas.setDisabled(locked);
}

void Tools::Finish()
{
    m_tool->deleteLater();
    Lock(false);
    m_mainWindow.activateWindow();
}

} // namespace vantrell
