#include "workspace/workspace.h"

#include "core/project.h"
#include "editing/question_box.h"
#include "platform/desktop/windows.h"
#include "workspace/number_menu.h"
#include "workspace/status_bar.h"

// How the design windows start a show, and what they do while it runs.
namespace vantrell {

void Workspace::ConnectRunCommands()
{
    connect(&m_mainWindow, &MainWindow::RunRequested, &m_player, &Player::RunShow);
    connect(&m_mainWindow, &MainWindow::PartialRunRequested, this, &Workspace::RunPartly);
    connect(&m_mainWindow, &MainWindow::StopRequested, &m_player, &Player::EndRun);
    connect(&m_mainWindow, &MainWindow::PauseRequested, &m_player, &Player::Pause);
    connect(&m_mainWindow, &MainWindow::PrintRequested, &m_player, &Player::Print);
    connect(&m_mainWindow, &MainWindow::CaptureRequested, &m_player, &Player::Capture);
    connect(&m_mainWindow.Status(), &StatusBar::InformationBoxSwitched, &m_player,
            &Player::SetAnnouncing);
    connect(&m_canvas.Numbers(), &NumberMenu::RunRequested, &m_player,
            [this](int number) { m_player.RunNumbers(number, number); });
}

void Workspace::ConnectPlayer()
{
    connect(&m_player, &Player::ScriptAccepted, this, [this] {
        if (m_mainWindow.RunsWithoutToolbox())
            m_mainWindow.hide();
    });
    connect(&m_player, &Player::RunModeEntered, this, &Workspace::SwitchToRunMode);
    connect(&m_player, &Player::RunModeEnded, this, &Workspace::SwitchToDesignMode);
    connect(&m_player, &Player::NumberReached, this, &Workspace::ShowRunStatus);
    connect(&m_player, &Player::BackdropRightClicked, this,
            [this] { m_mainWindow.setVisible(!m_mainWindow.isVisible()); });
}

void Workspace::RunPartly()
{
    if (RefuseEmptyProject("No content to run."))
        return;
    if (const auto range = AskPartialRun(m_project.Table().NumberCount))
        m_player.RunNumbers(range->From, range->To);
}

void Workspace::SwitchToRunMode()
{
    m_mainWindow.SetRunMode(true);
    SetOwner(m_mainWindow, &m_player.Window());
    m_canvas.hide();
    if (m_mainWindow.isVisible())
        BringToFront(m_mainWindow);
}

void Workspace::SwitchToDesignMode()
{
    m_mainWindow.SetRunMode(false);
    SetOwner(m_mainWindow, &m_canvas);
    m_canvas.show();
    m_mainWindow.show();
    BringToFront(m_canvas);
}

void Workspace::ShowRunStatus(int number)
{
    const NumberRecord &record = m_project.Table().Numbers[number];
    StatusBar &status = m_mainWindow.Status();
    status.SetMessage(QString("Run %1 Number. - ").arg(number) + record.File);
    status.SetPositionTexts(QString::number(record.Left), QString::number(record.Top));
}

} // namespace vantrell
