#include "workspace/workspace.h"

#include "core/busy_window.h"
#include "core/error_box.h"
#include "core/project.h"
#include "core/project_commands.h"
#include "editing/question_box.h"
#include "platform/desktop/files.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/paths.h"
#include "platform/desktop/waiting.h"
#include "platform/desktop/windows.h"
#include "script/command_editor.h"
#include "script/list_window.h"
#include "workspace/about_box.h"
#include "workspace/canvas_settings.h"
#include "workspace/flow_chart.h"
#include "workspace/number_menu.h"
#include "workspace/status_bar.h"
#include "workspace/view_menu.h"

#include <memory>

namespace vantrell {

namespace {

constexpr QLatin1StringView SaveQuestion("Do you want to save the current work ?");

QString Unquoted(const QString &commandLine)
{
    return commandLine.startsWith('"') ? commandLine.mid(1, commandLine.size() - 2) : commandLine;
}

std::unique_ptr<BusyWindow> ShowBanner(const QString &commandLine)
{
    auto banner = std::make_unique<BusyWindow>(Qt::BusyCursor);
    banner->SetText(QString(BusyWindow::ReadingText) + CrLf + commandLine);
    banner->show();
    YieldToEvents();
    return banner;
}

} // namespace

Workspace::Workspace(Project &project, MacroValues &values, Printer &printer,
                     const QString &programFolder)
    : m_project(project), m_values(values), m_printer(printer), m_files(programFolder),
      m_mainWindow(project), m_canvas(project, m_mainWindow.Status(), m_files),
      m_tools(project, m_mainWindow, m_canvas), m_player(project, values, printer),
      m_runControl(project, m_player, m_mainWindow, m_canvas)
{
    ConnectWindows();
    ConnectFileCommands();
    ConnectEditCommands();
    ConnectOtherPrograms();
}

void Workspace::Start(const QString &commandLine)
{
    // The window manager works out their frames while the banner is being shown.
    AskForFrame(m_canvas);
    AskForFrame(m_mainWindow);
    std::unique_ptr<BusyWindow> banner = commandLine.isEmpty() ? nullptr : ShowBanner(commandLine);
    const std::optional<QString> path = FindFile(Unquoted(commandLine));
    m_canvas.Place(ReadCanvasRectangle(m_files.SettingsFile()));
    // Ahead of a show the canvas would only flash up, and hold the first picture back.
    m_canvas.setVisible(!path);
    m_mainWindow.LayOut(false);
    SetOwner(m_mainWindow, &m_canvas);
    m_mainWindow.show();
    banner.reset();

    if (path) {
        ReadProject(m_project, *path);
        m_player.RunShow();
        if (m_canvas.isHidden() && !m_player.IsRunning())
            RestoreCanvas();
    }
}

void Workspace::ConnectWindows()
{
    connect(&m_mainWindow, &MainWindow::ClickModeChosen, &m_canvas, &Canvas::SetClickMode);
    connect(&m_mainWindow, &MainWindow::MinimizedChanged, this, &Workspace::FollowMinimizing);
    connect(&m_canvas.Views(), &ViewMenu::CompactChosen, &m_mainWindow, &MainWindow::LayOut);
    connect(&m_mainWindow.Status(), &StatusBar::PositionClicked, this,
            [this](QPoint globalPosition) {
                if (!m_player.IsRunning())
                    m_canvas.Views().popup(globalPosition);
            });
}

void Workspace::ConnectFileCommands()
{
    connect(&m_mainWindow, &MainWindow::NewRequested, this, &Workspace::New);
    connect(&m_mainWindow, &MainWindow::OpenRequested, this,
            [this] { OpenProjectCommand(m_project, &m_mainWindow); });
    connect(&m_mainWindow, &MainWindow::SaveRequested, this, [this] { SaveProject(m_project); });
    connect(&m_mainWindow, &MainWindow::SaveAsRequested, this,
            [this] { SaveProjectAs(m_project); });
    connect(&m_mainWindow, &MainWindow::BundleRequested, &m_tools, &Tools::OpenBundlingWizard);
    connect(&m_mainWindow, &MainWindow::ExitRequested, this, &Workspace::Exit);
    connect(&m_canvas, &Canvas::ExitRequested, this, &Workspace::Exit);
}

void Workspace::ConnectEditCommands()
{
    connect(&m_canvas, &Canvas::MakeNumberRequested, &m_tools, &Tools::MakeNumberAt);
    connect(&m_canvas.Numbers(), &NumberMenu::AppearanceRequested, &m_tools,
            &Tools::OpenPropertyEditor);
    connect(&m_canvas.Numbers(), &NumberMenu::ChangePathRequested, this,
            [this](int number) { ChangeFilePath(m_project, number); });
    connect(&m_mainWindow, &MainWindow::AppearanceRequested, this,
            [this] { m_tools.OpenPropertyEditor(1); });
    connect(&m_mainWindow, &MainWindow::NumberEditRequested, &m_tools,
            &Tools::OpenNumberListEditor);
    connect(&m_mainWindow, &MainWindow::FlowChartRequested, this,
            [this] { ShowList(FlowChartOf(m_project), m_values, m_printer); });
    connect(&m_mainWindow, &MainWindow::CommandEditorRequested, this, &Workspace::EditCommands);
}

void Workspace::ConnectOtherPrograms()
{
    connect(&m_mainWindow, &MainWindow::SiblingRequested, this,
            [this](const QString &title, int number) {
                ReportOnFailure([&] { m_files.ShowSibling(title, number); });
            });
    connect(&m_mainWindow, &MainWindow::HelpRequested, this,
            [this] { ReportOnFailure([this] { m_files.ShowHelp("help/velto.hpt"); }); });
    connect(&m_mainWindow, &MainWindow::StartPageRequested, this,
            [this] { ReportOnFailure([this] { m_files.ShowStartPage(); }); });
    connect(&m_mainWindow, &MainWindow::AboutRequested, this, [] { ShowAboutBox({}); });
}

void Workspace::FollowMinimizing(bool minimized)
{
    // The window manager minimises the owner along with the main window.
    if (m_player.IsRunning()) {
        if (minimized) {
            m_mainWindow.hide();
            BringToFront(m_player.Window());
        }
    } else if (minimized) {
        m_canvas.hide();
    } else {
        RestoreCanvas();
    }
}

void Workspace::RestoreCanvas()
{
    m_canvas.setWindowState(m_canvas.windowState() & ~Qt::WindowMinimized);
    m_canvas.show();
    BringToFront(m_mainWindow);
}

void Workspace::New()
{
    const auto answer =
        ShowMessage("Do you want to create new ?", MessageStyle::QuestionYesNo, "Question ");
    if (answer == QMessageBox::Yes && OfferToSave(m_project, SaveQuestion))
        m_project.NewProject();
}

void Workspace::Exit()
{
    if (!OfferToSave(m_project, SaveQuestion))
        return;
    const auto answer =
        ShowMessage("Do you want to exit Tarnwick Vantrell 98?", MessageStyle::QuestionNoByDefault,
                    "Thank you for always using Tarnwick 98");
    if (answer != QMessageBox::Yes)
        return;
    m_player.EndRun();
    WriteCanvasRectangle(m_canvas.Rectangle(), m_files.SettingsFile());
    emit Exited();
}

void Workspace::EditCommands()
{
    CommandEditor editor(m_project, m_values, m_printer);
    connect(&editor, &CommandEditor::HelpRequested, this, [this](const QString &helpFile) {
        SkipOnFailure([&] { m_files.ShowHelp(helpFile); });
    });
    connect(&editor, &CommandEditor::AboutRequested, this, ShowAboutBox);
    RunModal(editor);
}

} // namespace vantrell
