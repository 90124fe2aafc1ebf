#pragma once

#include "player/double_escape.h"
#include "player/run_window.h"
#include "script/macro_values.h"

#include <memory>

namespace vantrell {

class Printer;
class Project;
class Show;

/// Run mode and its commands. A show stays on after its last step, until EndRun().
class Player : public QObject
{
    Q_OBJECT

public:
    Player(Project &project, MacroValues &values, Printer &printer);
    ~Player() override;

    /// The run-mode flag.
    bool IsRunning() const { return m_show != nullptr; }
    QWidget &Window() { return m_window; }

    /// The information-box option: a box names each number and item before it runs.
    void SetAnnouncing(bool announcing) { m_announcing = announcing; }

    /// The Run command: enters run mode and runs the project's script, or says why it cannot.
    /// Returns when the script is through, or the show is stopped or goes on to another project.
    void RunShow();
    /// Enters run mode and shows the numbers From..To, without the script.
    void RunNumbers(int from, int to);
    /// Safe at any moment; does nothing in design mode.
    void EndRun();

    /// These are for run mode, and report their own failures.
    void Pause();
    void Print();
    void Capture();

signals:
    /// RunShow() is about to enter run mode.
    void ScriptAccepted();
    /// The backdrop and the player window are up; nothing is shown yet.
    void RunModeEntered();
    /// They are gone again.
    void RunModeEnded();

    void NumberReached(int number);
    void BackdropRightClicked();

private:
    std::shared_ptr<Show> EnterRunMode();
    void ReplaceShow();
    void PlaceWindow();
    void SwitchProject(const QString &path);
    void RunProjectFile(const QString &path);

    Project &m_project;
    MacroValues &m_values;
    Printer &m_printer;
    bool m_announcing = false;
    RunWindow m_backdrop{"BackBox"};
    RunWindow m_window{"Work"};
    DoubleEscape m_doubleEscape;
    std::shared_ptr<Show> m_show;
};

} // namespace vantrell
