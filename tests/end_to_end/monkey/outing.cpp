#include "end_to_end/monkey/outing.h"

#include "core/project_format.h"
#include "end_to_end/monkey/targets.h"
#include "platform/desktop/windows.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <unistd.h>

using namespace std::chrono_literals;

namespace vantrell {

namespace {

// Longer than any sound run takes, however busy the machine.
constexpr std::chrono::seconds Patience = 90s;
constexpr int LongestBout = 400;

// A save may be refused, as when a picture was imported as the script, but never be in vain.
void CheckSaving(const Project &project)
{
    QByteArray saved;
    try {
        saved = FormatProject({project.Table(), project.CanvasSize()});
        ParseProject(saved);
    } catch (const Failure &failure) {
        if (!saved.isEmpty())
            qFatal("The saved project cannot be read: %s", qPrintable(failure.Description()));
    }
}

} // namespace

Outing::Outing(Dice &dice, const QString &folder)
    : m_dice(dice), m_printer(folder + "printed.pdf"),
      m_workspace(m_project, m_values, m_printer, folder)
{
    connect(&m_workspace, &Workspace::Exited, this, &Outing::End);
}

int Outing::Run(const QString &commandLine, int gestures)
{
    m_wanted = gestures;
    PlanBout();
    QTimer::singleShot(0, this, [&] {
        StepAfter(1);
        m_workspace.Start(commandLine);
    });
    QApplication::exec();
    return m_made;
}

void Outing::StepAfter(int milliseconds)
{
    QTimer::singleShot(milliseconds, this, &Outing::Step);
}

// A step may not return until a box is closed or a show is over, so the next is ordered first.
void Outing::Step()
{
    if (m_ended)
        return;
    alarm(Patience.count());
    if (m_hands.AreBusy()) {
        StepAfter(0);
        m_hands.SendNext();
    } else if (m_made < m_nextTidying) {
        const bool watches = m_workspace.ShowPlayer().IsRunning() && m_dice.OneIn(4);
        StepAfter(watches ? m_dice.Below(200) : m_dice.Below(3));
        m_monkey.MakeGesture();
        m_tidyBy.setRemainingTime(Patience);
        ++m_made;
    } else {
        StepAfter(10);
        TidyUp();
    }
}

void Outing::TidyUp()
{
    const QString locked = WhatIsLocked();
    if (locked.isEmpty())
        FinishBout();
    else if (m_tidyBy.hasExpired())
        qFatal("The workspace stays locked: %s.", qPrintable(locked));
    else if (QWidget *window = LeftOpen())
        m_monkey.Dismiss(*window);
    else if (m_workspace.Main().isMinimized())
        BringToFront(m_workspace.Main());
}

void Outing::FinishBout()
{
    CheckSaving(m_project);
    if (m_made == m_wanted)
        End();
    else
        PlanBout();
}

void Outing::PlanBout()
{
    m_nextTidying = std::min(m_wanted, m_made + 1 + m_dice.Below(LongestBout));
}

QWidget *Outing::LeftOpen()
{
    if (QWidget *blocking = BlockingWindow())
        return blocking;
    for (QWidget *window : OpenWindows()) {
        if (window != &m_workspace.Main() && window != &m_workspace.DesignCanvas())
            return window;
    }
    // An icon that is being moved holds the mouse.
    return QWidget::mouseGrabber() ? QWidget::mouseGrabber()->window() : nullptr;
}

QString Outing::WhatIsLocked()
{
    if (const QWidget *window = LeftOpen())
        return NameOf(*window) + " cannot be dismissed";
    for (const QWidget *window :
         QList<QWidget *>{&m_workspace.Main(), &m_workspace.DesignCanvas()}) {
        if (!window->isVisible() || !window->isEnabled())
            return NameOf(*window) + " is hidden or disabled";
    }
    if (m_workspace.ShowPlayer().IsRunning())
        return "run mode is still on";
    if (QApplication::overrideCursor())
        return "the pointer still shows that something is under way";
    if (QThread::currentThread()->loopLevel() > 1)
        return "something is still being waited for";
    return {};
}

void Outing::End()
{
    m_ended = true;
    QApplication::exit();
}

} // namespace vantrell
