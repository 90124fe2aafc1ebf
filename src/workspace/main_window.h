#pragma once

#include "platform/desktop/menus.h"
#include "workspace/click_mode.h"
#include "workspace/tool_bar.h"

#include <QWidget>

class QMenuBar;

namespace vantrell {

class Logo;
class Project;
class StatusBar;

inline constexpr QLatin1StringView ProductName("Tarnwick Vantrell 98");

/// The small window with the menus, the tool bar and the status bar. It carries out no command
/// itself: each is a signal.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(const Project &project);

    StatusBar &Status() const { return *m_statusBar; }

    /// Switches the menus, the buttons, the logo and the caption.
    void SetRunMode(bool running);

    /// Whether "Without Toolbox (Esc)" carries the check mark.
    bool RunsWithoutToolbox() const;

    /// Moves the window to the screen's corner, with its tool bar or without.
    void LayOut(bool compact);

    /// A window that was hidden while minimised comes back restored.
    void setVisible(bool visible) override;

signals:
    void NewRequested();
    void OpenRequested();
    void SaveRequested();
    void SaveAsRequested();
    void BundleRequested();
    void ExitRequested();

    void AppearanceRequested();
    void NumberEditRequested();
    void FlowChartRequested();

    void RunRequested();
    void PartialRunRequested();
    void CommandEditorRequested();
    /// `title` is a part of the program's window title; the starter knows it by `number`.
    void SiblingRequested(const QString &title, int number);

    void HelpRequested();
    void AboutRequested();
    void StartPageRequested();

    void StopRequested();
    void PauseRequested();
    void CaptureRequested();
    void PrintRequested();

    void ClickModeChosen(vantrell::ClickMode mode);
    void MinimizedChanged(bool minimized);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::function<void()> Sends(void (MainWindow::*signal)());
    std::vector<MenuRow> FileRows();
    std::vector<MenuRow> EditRows();
    std::vector<MenuRow> RunRows();
    std::vector<MenuRow> HelpRows();
    std::vector<MenuRow> RunModeRows();
    std::vector<std::vector<ToolRow>> ToolRows();
    QMenuBar *MakeMenuBar();

    bool InRunMode() const;
    void EnableForMode(bool running);
    void UpdateCaption();

    const Project &m_project;
    QMenuBar *m_menuBar;
    ToolBar *m_toolBar;
    Logo *m_logo;
    StatusBar *m_statusBar;
};

} // namespace vantrell
