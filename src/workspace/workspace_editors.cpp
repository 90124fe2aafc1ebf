#include "workspace/workspace.h"

#include "core/project.h"
#include "editing/number_edit/number_edit.h"
#include "editing/question_box.h"
#include "editing/sheet/appearance_sheet.h"
#include "platform/desktop/message_box.h"
#include "workspace/number_menu.h"

#include <memory>

// How the design windows open the editors of existing numbers.
namespace vantrell {

namespace {

constexpr QLatin1StringView NothingToAdjust("No contents to adjust.");

} // namespace

void Workspace::ConnectNumberEditors()
{
    connect(&m_mainWindow, &MainWindow::AppearanceRequested, this,
            [this] { OpenPropertyEditor(1); });
    connect(&m_mainWindow, &MainWindow::NumberEditRequested, this,
            &Workspace::OpenNumberListEditor);
    connect(&m_canvas.Numbers(), &NumberMenu::AppearanceRequested, this,
            &Workspace::OpenPropertyEditor);
    connect(&m_canvas.Numbers(), &NumberMenu::ChangePathRequested, this,
            [this](int number) { ChangeFilePath(m_project, number); });
}

bool Workspace::RefuseEmptyProject(const QString &refusal) const
{
    if (m_project.Table().NumberCount > 0)
        return false;
    ShowMessage(refusal, MessageStyle::Exclamation, "Information");
    return true;
}

void Workspace::OpenPropertyEditor(int number)
{
    if (!RefuseEmptyProject(NothingToAdjust))
        m_tools.Open(std::make_unique<AppearanceSheet>(m_project, m_copiedSettings, number));
}

void Workspace::OpenNumberListEditor()
{
    if (!RefuseEmptyProject(NothingToAdjust))
        m_tools.Open(std::make_unique<NumberEdit>(m_project));
}

} // namespace vantrell
