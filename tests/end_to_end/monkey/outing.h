#pragma once

#include "core/project.h"
#include "end_to_end/monkey/monkey.h"
#include "platform/desktop/printer.h"
#include "workspace/workspace.h"

#include <QDeadlineTimer>

namespace vantrell {

/// One run of the program in the monkey's hands. Now and then, and at the end, everything is
/// closed, and the process aborts unless that leaves the workspace free and the project readable.
class Outing : public QObject
{
public:
    Outing(Dice &dice, const QString &folder);

    /// Answers the number of gestures made, which is lower if the monkey found the exit.
    int Run(const QString &commandLine, int gestures);

private:
    void StepAfter(int milliseconds);
    void Step();
    void TidyUp();
    void FinishBout();
    void PlanBout();
    QWidget *LeftOpen();
    QString WhatIsLocked();
    void End();

    Dice &m_dice;
    Project m_project;
    MacroValues m_values{};
    Printer m_printer;
    Workspace m_workspace;
    Hands m_hands;
    Monkey m_monkey{m_dice, m_hands, m_project};

    int m_wanted = 0;
    int m_made = 0;
    int m_nextTidying = 0;
    bool m_ended = false;
    QDeadlineTimer m_tidyBy;
};

} // namespace vantrell
