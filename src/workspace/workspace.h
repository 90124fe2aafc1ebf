#pragma once

#include "player/player.h"
#include "script/macro_values.h"
#include "workspace/canvas.h"
#include "workspace/main_window.h"
#include "workspace/program_files.h"
#include "workspace/run_control.h"
#include "workspace/tools.h"

namespace vantrell {

class Printer;
class Project;

/// Owns the main window, the canvas, the tools and the player, and connects their commands.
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
    Player &ShowPlayer() { return m_player; }

signals:
    /// The user has confirmed the exit, and the settings are stored.
    void Exited();

private:
    void ConnectWindows();
    void ConnectFileCommands();
    void ConnectEditCommands();
    void ConnectOtherPrograms();

    void FollowMinimizing(bool minimized);
    void RestoreCanvas();
    void New();
    void Exit();
    void EditCommands();

    Project &m_project;
    MacroValues &m_values;
    Printer &m_printer;
    ProgramFiles m_files;
    MainWindow m_mainWindow;
    Canvas m_canvas;
    Tools m_tools;
    Player m_player;
    RunControl m_runControl;
};

} // namespace vantrell
