#pragma once

#include "script/macro_values.h"
#include "workspace/canvas.h"
#include "workspace/main_window.h"
#include "workspace/program_files.h"
#include "workspace/tool_host.h"

namespace vantrell {

class Printer;
class Project;

/// Design mode: owns the main window and the canvas, and connects their commands.
class Workspace : public QObject
{
    Q_OBJECT

public:
    /// The settings, the help and the sibling programs are looked for in `programFolder`.
    Workspace(Project &project, MacroValues &values, Printer &printer,
              const QString &programFolder);

    /// Shows the windows. When the command line names a file, reads it and runs its show.
    void Start(const QString &commandLine = {});

    MainWindow &Main() { return m_mainWindow; }
    Canvas &DesignCanvas() { return m_canvas; }
    ToolHost &Tools() { return m_tools; }

    /// Hides the canvas and floats the main window, if that is visible, above the player.
    void SwitchToRunMode(QWidget &player);
    void SwitchToDesignMode();

signals:
    /// The Run command, from the main window or from the command line.
    void RunRequested();

    /// These two come only for a project that has numbers.
    void AppearanceRequested(int number);
    void NumberEditRequested();

    /// The user has confirmed the exit, and the settings are stored.
    void Exited();

private:
    void ConnectWindows();
    void ConnectFileCommands();
    void ConnectEditCommands();
    void ConnectOtherPrograms();

    void ShowWindows();
    void FollowMinimizing(bool minimized);
    void New();
    void Exit();
    bool RefuseEmptyProject() const;
    void EditCommands();

    Project &m_project;
    MacroValues &m_values;
    Printer &m_printer;
    ProgramFiles m_files;
    MainWindow m_mainWindow;
    Canvas m_canvas;
    ToolHost m_tools;
    QPointer<QWidget> m_player;
};

} // namespace vantrell
