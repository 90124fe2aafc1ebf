#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>

#include <chrono>
#include <stop_token>

class QDialog;

// Everything that lets events run in the middle of an operation goes through here. Any of those
// events may stop the operation or delete what it works on, so a caller checks its stop token
// afterwards and looks things up again.

namespace vantrell {

/// Lets the pending events run once.
void YieldToEvents();

/// Sleeps in an event loop until something calls Wake().
class Waiter
{
public:
    /// May also come before Wait(), which then returns at once.
    void Wake();

    /// True when woken; false when stopped, past the deadline, or the program is ending.
    bool Wait(const std::stop_token &stop, QDeadlineTimer deadline = QDeadlineTimer::Forever);

private:
    QEventLoop m_loop;
    bool m_woken = false;
};

/// Sleeps on the steady clock while events run. False when it was cut short.
bool Sleep(std::chrono::duration<double> time, const std::stop_token &stop = {});

/// Shows a dialog modally above the active window and the windows that it keeps above itself,
/// and answers its result. A stop rejects it.
/// Unless it was given a place, it appears on the dialog that owns it, or else mid-screen.
int RunModal(QDialog &dialog, const std::stop_token &stop = {});

} // namespace vantrell
