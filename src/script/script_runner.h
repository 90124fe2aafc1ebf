#pragma once

#include "script/statement.h"

#include <QStringList>

#include <vector>

namespace vantrell {

/// A script of a length that can be run, cut into upper-case lines.
struct Script
{
    QStringList MacroLines;
};

/// Tells the user and answers nothing when the script has more than 500 lines.
std::optional<Script> PrepareScript(const QString &text);

/// Upper case that keeps the length, so that a file's name is still found.
QString UpperCased(QString text);

/// Cuts a text at each CR, dropping the character after it, and upper-cases the lines.
QStringList CommandLinesOf(const QString &text);

/// Walks a script's lines, repeat blocks and jumps, one step at a time.
class ScriptRunner
{
public:
    /// Sets VALUE1 to VALUE10 to 0.
    ScriptRunner(Script script, MacroValues &values);

    bool IsDone() const { return m_blocks.empty() && m_next >= m_lines.size(); }
    void Step(Performer &performer);

private:
    struct RepeatBlock
    {
        qsizetype First;
        qsizetype End; ///< the line after its last
        double Count;
        double Begun = 0;
    };

    void OpenBlock(const QString &line, Performer &performer);
    void RepeatOrCloseBlock(Performer &performer);
    qsizetype FindBlockEnd() const;
    void JumpTo(const QString &label);

    QStringList m_lines;
    MacroValues *m_values;
    qsizetype m_next = 0;
    std::vector<RepeatBlock> m_blocks;
};

} // namespace vantrell
