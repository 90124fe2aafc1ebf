#pragma once

#include "script/script_runner.h"

namespace vantrell {

/// Runs scripts, number lists and ranges on a stage. Each call returns when all that it led to
/// has run, or when the show that was on has ended. Events run between the steps, so calls nest;
/// one nested beyond a generous depth is skipped.
class Interpreter
{
public:
    Interpreter(Stage &stage, MacroValues &values);

    void RunMacro(Script script);
    void RunList(const QString &list);
    /// Downwards when `from` is above `to`; numbers that do not exist are passed over.
    void RunNumbers(int from, int to);

    /// Throws Failure at the first number outside the table.
    void HideList(const QString &list);

private:
    class Agenda;

    Stage &m_stage;
    MacroValues &m_values;
    int m_nestedCalls = 0;
};

} // namespace vantrell
