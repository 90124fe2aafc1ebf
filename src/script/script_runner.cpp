#include "script/script_runner.h"

#include "core/number_text.h"
#include "platform/desktop/message_box.h"

#include <algorithm>

namespace vantrell {

namespace {

constexpr qsizetype MostLines = 500;
constexpr QStringView StartLoop = u"STARTLOOP";
constexpr QStringView EndLoop = u"ENDLOOP";

} // namespace

std::optional<Script> PrepareScript(const QString &text)
{
    Script script{CommandLinesOf(text)};
    if (script.MacroLines.size() <= MostLines)
        return script;
    ShowMessage(QString("The command script is too long.\rIt may have %1 lines.").arg(MostLines),
                MessageStyle::Exclamation, "Command error");
    return std::nullopt;
}

QString UpperCased(QString text)
{
    for (QChar &character : text)
        character = character.toUpper();
    return text;
}

QStringList CommandLinesOf(const QString &text)
{
    QStringList lines = UpperCased(text).split('\r');
    std::for_each(lines.begin() + 1, lines.end(), [](QString &line) { line.remove(0, 1); });
    return lines;
}

ScriptRunner::ScriptRunner(Script script, MacroValues &values)
    : m_lines(std::move(script.MacroLines)), m_values(&values)
{
    std::fill_n(values.begin() + 1, 10, 0);
}

void ScriptRunner::Step(Performer &performer)
{
    if (!m_blocks.empty() && m_next == m_blocks.back().End) {
        RepeatOrCloseBlock(performer);
        return;
    }
    const QString &line = m_lines.at(m_next++);
    if (line.contains(StartLoop))
        OpenBlock(line, performer);
    else if (const auto label = RunStatement(line, *m_values, performer))
        JumpTo(*label);
}

void ScriptRunner::OpenBlock(const QString &line, Performer &performer)
{
    // The count has a fixed place in the line, wherever the keyword stands.
    const double count = NumericValue(QStringView(line).sliced(StartLoop.size()));
    performer.Note("-LOOP- Start to loop " + NumberText(count) + " times");
    m_blocks.push_back({m_next, FindBlockEnd(), count});
    RepeatOrCloseBlock(performer);
}

void ScriptRunner::RepeatOrCloseBlock(Performer &performer)
{
    RepeatBlock &block = m_blocks.back();
    if (++block.Begun <= block.Count) {
        m_next = block.First;
        return;
    }
    performer.Note("-LOOP- " + NumberText(block.Count) + "th Loop done.");
    m_next = block.End;
    m_blocks.pop_back();
}

// A block without its ENDLOOP runs to the end of the enclosing one.
qsizetype ScriptRunner::FindBlockEnd() const
{
    const qsizetype limit = m_blocks.empty() ? m_lines.size() : m_blocks.back().End;
    qsizetype end = m_next;
    for (int depth = 0; depth >= 0 && end < limit; ++end)
        depth += int(m_lines[end].contains(StartLoop)) - int(m_lines[end].contains(EndLoop));
    return end;
}

// A jump out of the innermost block abandons the enclosing ones as well.
void ScriptRunner::JumpTo(const QString &label)
{
    const qsizetype target = m_lines.lastIndexOf(label);
    if (target < 0)
        return;
    m_next = target;
    if (!m_blocks.empty() && (target < m_blocks.back().First || target >= m_blocks.back().End))
        m_blocks.clear();
}

} // namespace vantrell
