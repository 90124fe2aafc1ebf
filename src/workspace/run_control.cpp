#include "workspace/run_control.h"

#include "core/project.h"
#include "editing/question_box.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/windows.h"
#include "player/player.h"
#include "workspace/canvas.h"
#include "workspace/main_window.h"
#include "workspace/number_menu.h"
#include "workspace/status_bar.h"

namespace vantrell {

RunControl::RunControl(const Project &project, Player &player, MainWindow &mainWindow,
                       Canvas &canvas)
    : m_project(project), m_player(player), m_mainWindow(mainWindow), m_canvas(canvas)
{
    ConnectCommands();
    ConnectPlayer();
}

void RunControl::ConnectCommands()
{
    connect(&m_mainWindow, &MainWindow::RunRequested, &m_player, &Player::RunShow);
    connect(&m_mainWindow, &MainWindow::PartialRunRequested, this, &RunControl::RunPartly);
    connect(&m_mainWindow, &MainWindow::StopRequested, &m_player, &Player::EndRun);
    connect(&m_mainWindow, &MainWindow::PauseRequested, &m_player, &Player::Pause);
    connect(&m_mainWindow, &MainWindow::PrintRequested, &m_player, &Player::Print);
    connect(&m_mainWindow, &MainWindow::CaptureRequested, &m_player, &Player::Capture);
    connect(&m_mainWindow.Status(), &StatusBar::InformationBoxSwitched, &m_player,
            &Player::SetAnnouncing);
    connect(&m_canvas.Numbers(), &NumberMenu::RunRequested, this,
            [this](int number) { m_player.RunNumbers(number, number); });
}

void RunControl::ConnectPlayer()
{
    connect(&m_player, &Player::ScriptAccepted, this, [this] {
        if (m_mainWindow.RunsWithoutToolbox())
            m_mainWindow.hide();
    });
    connect(&m_player, &Player::RunModeEntered, this, &RunControl::SwitchToRunMode);
    connect(&m_player, &Player::RunModeEnded, this, &RunControl::SwitchToDesignMode);
    connect(&m_player, &Player::NumberReached, this, &RunControl::ShowRunStatus);
    connect(&m_player, &Player::BackdropRightClicked, this,
            [this] { m_mainWindow.setVisible(!m_mainWindow.isVisible()); });
}

void RunControl::RunPartly()
{
    const int count = m_project.Table().NumberCount;
    if (count == 0)
        ShowMessage("No content to run.", MessageStyle::Exclamation, "Information");
    else if (const auto range = AskPartialRun(count))
        m_player.RunNumbers(range->From, range->To);
}

void RunControl::SwitchToRunMode()
{
    m_mainWindow.SetRunMode(true);
    SetOwner(m_mainWindow, &m_player.Window());
    m_canvas.hide();
    if (!m_mainWindow.isVisible())
        return;
    BringToFront(m_mainWindow);
    // The player takes the focus as it appears, which may be later.
    OnceExposed(m_player.Window(), [this] {
        if (m_player.IsRunning() && m_mainWindow.isVisible())
            BringToFront(m_mainWindow);
    });
}

void RunControl::SwitchToDesignMode()
{
    m_mainWindow.SetRunMode(false);
    SetOwner(m_mainWindow, &m_canvas);
    m_canvas.show();
    m_mainWindow.show();
    BringToFront(m_canvas);
}

void RunControl::ShowRunStatus(int number)
{
    const NumberRecord &record = m_project.Table().Numbers[number];
    StatusBar &status = m_mainWindow.Status();
    status.SetMessage(QString("Run %1 Number. - ").arg(number) + record.File);
    status.SetPositionTexts(QString::number(record.Left), QString::number(record.Top));
}

} // namespace vantrell
