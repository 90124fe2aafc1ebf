#include "script/preview.h"

#include "core/number_text.h"

#include <algorithm>

namespace vantrell {

namespace {

constexpr qsizetype MostListedLines = 500;

// Nothing can stop a preview, so a mistake in a loop must not bring its box on every lap.
constexpr int MostMistakeBoxes = 5;

// A loop may list nothing, so the work is bounded too: by the characters that may be interpreted.
constexpr qsizetype CharacterBudget = 20'000'000;
constexpr qsizetype CharactersPerStep = 100;

class Listing : public Performer
{
public:
    const QStringList &Lines() const { return m_lines; }

    void Cap()
    {
        Note("Preview Limited 500 Line !!");
        m_ended = true;
    }

    bool BeginStatement() override
    {
        if (m_lines.size() > MostListedLines)
            Cap();
        return !m_ended;
    }

    bool WasStopped() const override { return m_ended; }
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
        if (++m_mistakes <= MostMistakeBoxes)
            ShowMistake(message);
    }

    void ReportFailedStatement(const QString &) override {}

private:
    QStringList m_lines;
    int m_mistakes = 0;
    bool m_ended = false;
};

qsizetype MostStepsFor(const Script &script)
{
    qsizetype longestLine = 0;
    for (const QString &line : script.MacroLines)
        longestLine = std::max(longestLine, line.size());
    return CharacterBudget / (CharactersPerStep + longestLine);
}

} // namespace

QStringList PreviewScript(Script script, MacroValues &values)
{
    qsizetype stepsLeft = MostStepsFor(script);
    ScriptRunner runner(std::move(script), values);
    Listing listing;
    while (!runner.IsDone() && !listing.WasStopped()) {
        if (stepsLeft-- > 0)
            runner.Step(listing);
        else
            listing.Cap();
    }
    return listing.Lines();
}

} // namespace vantrell
