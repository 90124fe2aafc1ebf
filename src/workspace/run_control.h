#pragma once

#include <QObject>

namespace vantrell {

class Canvas;
class MainWindow;
class Player;
class Project;

/// Joins the design windows to the player: their commands start and stop a show, and they change
/// places with it as run mode comes and goes.
class RunControl : public QObject
{
    Q_OBJECT

public:
    RunControl(const Project &project, Player &player, MainWindow &mainWindow, Canvas &canvas);

private:
    void ConnectCommands();
    void ConnectPlayer();

    void RunPartly();
    void SwitchToRunMode();
    void SwitchToDesignMode();
    void ShowRunStatus(int number);

    const Project &m_project;
    Player &m_player;
    MainWindow &m_mainWindow;
    Canvas &m_canvas;
};

} // namespace vantrell
