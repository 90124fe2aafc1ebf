#include "script/preview.h"

#include "core/number_text.h"
#include "platform/desktop/waiting.h"

namespace vantrell {

namespace {

using Clock = std::chrono::steady_clock;

constexpr qsizetype MostListedLines = 500;

// Nothing can stop a preview, so a mistake in a loop must not bring its box on every lap.
constexpr int MostMistakeBoxes = 5;

class Listing : public Performer
{
public:
    Listing(Clock::duration mostWork, std::stop_token stop)
        : m_workEnds(Clock::now() + mostWork), m_stop(std::move(stop))
    {}

    const QStringList &Lines() const { return m_lines; }
    bool IsOutOfTime() const { return Clock::now() >= m_workEnds; }

    void Cap()
    {
        Note("Preview Limited 500 Line !!");
        m_ended = true;
    }

    bool BeginStatement() override
    {
        if (m_lines.size() > MostListedLines)
            Cap();
        return !WasStopped();
    }

    bool WasStopped() const override { return m_ended || m_stop.stop_requested(); }
    void Note(const QString &line) override { m_lines.append(line); }
    void RunList(const QString &list) override { Note("-Run- Run number or file " + list); }
    void HideList(const QString &list) override { Note("-Hide- Hide " + list); }
    void Wait(double seconds) override { Note("-Delay- Delay " + NumberText(seconds) + " Second"); }

    void ChangeLayer(double number, Layer) override
    {
        Note("-Layer- Change " + NumberText(number) + "th layer.");
    }

    void End() override
    {
        Note("-End !!- ");
        m_ended = true;
    }

    void ReportMistake(const QString &message) override
    {
        if (++m_mistakes > MostMistakeBoxes)
            return;
        const Clock::time_point shown = Clock::now();
        ShowMistake(message);
        m_workEnds += Clock::now() - shown;
    }

    void ReportFailedStatement(const QString &) override {}

private:
    QStringList m_lines;
    int m_mistakes = 0;
    bool m_ended = false;
    Clock::time_point m_workEnds;
    std::stop_token m_stop;
};

} // namespace

QStringList PreviewScript(Script script, MacroValues &values, Clock::duration mostWork,
                          const std::stop_token &stop)
{
    ScriptRunner runner(std::move(script), values);
    Listing listing(mostWork, stop);
    // Events run before each step, so that the windows are drawn during a long preview.
    for (YieldToEvents(); !runner.IsDone() && !listing.WasStopped(); YieldToEvents()) {
        if (listing.IsOutOfTime())
            listing.Cap();
        else
            runner.Step(listing);
    }
    return listing.Lines();
}

} // namespace vantrell
