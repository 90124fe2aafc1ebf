#pragma once

#include "editing/sheet/copied_settings.h"
#include "player/player.h"
#include "script/macro_values.h"
#include "wizards/quick_numbering.h"
#include "workspace/canvas.h"
#include "workspace/main_window.h"
#include "workspace/program_files.h"
#include "workspace/tool_host.h"

namespace vantrell {

class Printer;
class Project;

/// Owns the main window, the canvas and the player, and connects their commands.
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
    Player &ShowPlayer() { return m_player; }

signals:
    /// The user has confirmed the exit, and the settings are stored.
    void Exited();

private:
    void ConnectWindows();
    void ConnectFileCommands();
    void ConnectEditCommands();
    void ConnectNumberEditors();
    void ConnectOtherPrograms();
    void ConnectRunCommands();
    void ConnectPlayer();

    void ShowWindows();
    void SwitchToRunMode();
    void SwitchToDesignMode();
    void ShowRunStatus(int number);
    void FollowMinimizing(bool minimized);
    void New();
    void Exit();
    bool RefuseEmptyProject(const QString &refusal) const;
    void OpenPropertyEditor(int number);
    void OpenNumberListEditor();
    void RunPartly();
    void EditCommands();
    void MakeNumberAt(QPoint position, ClickMode mode);

    Project &m_project;
    MacroValues &m_values;
    Printer &m_printer;
    ProgramFiles m_files;
    QString m_wizardFolder;
    QuickNumbering m_quickNumbering;
    CopiedSettings m_copiedSettings;
    MainWindow m_mainWindow;
    Canvas m_canvas;
    ToolHost m_tools;
    Player m_player;
};

} // namespace vantrell
