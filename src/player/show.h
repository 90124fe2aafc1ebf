#pragma once

#include "player/show_engine.h"
#include "script/interpreter.h"

#include <memory>

namespace vantrell {

/// One run of one project, from its start to a stop or a switch to another project. Each call into
/// it holds a share of it, so an ended show is destroyed just when the last of them has returned.
class Show : public QObject, public std::enable_shared_from_this<Show>, private Stage
{
    Q_OBJECT

public:
    /// While `announcing` is true, a box names each number and item before it runs.
    Show(Project &project, MacroValues &values, QWidget &window, const bool &announcing);

    /// Each of these begins the show, and returns when all that it led to has run.
    void RunMacro(Script script);
    void RunNumbers(int from, int to);

    /// Holds whatever is under way until the user clicks. Clips and sounds play on.
    void Pause();

    /// Ends every range, list, script, wait, box and transition at once, and clears the window.
    void End();

    std::stop_token ShowToken() const override { return m_context.Stop; }

signals:
    void NumberReached(int number);
    void EndRequested();
    /// The project file exists, and the open project need not be saved any more.
    void SwitchRequested(const QString &path);

private:
    int NumberCount() const override;
    Sequel ShowNumber(int number) override { return m_engine.ShowNumber(number, m_announcing); }
    void ClearNumber(int number) override { m_engine.ClearNumber(number); }
    void ChangeLayer(int number, Layer layer) override { m_engine.ChangeLayer(number, layer); }
    void Wait(double seconds) override;
    void EndRun() override { emit EndRequested(); }
    void AnnounceItem(const QString &item) override;
    void RunFile(const QString &item) override;

    void Enter(const std::function<void()> &step);
    void Post(std::function<void()> step);
    void OfferSwitch(const QString &path);

    const bool &m_announcing;
    std::stop_source m_stop;
    Interpreter m_interpreter;
    ShowContext m_context;
    ShowEngine m_engine;
};

} // namespace vantrell
