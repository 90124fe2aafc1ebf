#include "platform/desktop/waiting.h"

#include "platform/desktop/windows.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <algorithm>

using namespace std::chrono_literals;

namespace vantrell {

namespace {

// A QTimer counts milliseconds in an int, so a very long wait is slept in stretches.
constexpr std::chrono::milliseconds LongestStretch = 24h;
constexpr std::chrono::duration<double> LongestSleep = std::chrono::years(100);

std::chrono::milliseconds NextStretch(QDeadlineTimer deadline)
{
    if (deadline.isForever())
        return LongestStretch;
    return std::min(std::chrono::milliseconds(deadline.remainingTime()), LongestStretch);
}

// The standard boxes find their size only while they are being shown.
class CenterWhileAppearing : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
            CenterOnScreen(*static_cast<QWidget *>(watched));
        else if (event->type() == QEvent::ShowToParent)
            watched->removeEventFilter(this);
        return false;
    }
};

} // namespace

void YieldToEvents()
{
    QCoreApplication::processEvents();
}

void Waiter::Wake()
{
    m_woken = true;
    m_loop.quit();
}

bool Waiter::Wait(const std::stop_token &stop, QDeadlineTimer deadline)
{
    const std::stop_callback onStop(stop, [this] { m_loop.quit(); });
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &m_loop, &QEventLoop::quit);

    while (!m_woken && !stop.stop_requested() && !deadline.hasExpired()) {
        timer.start(NextStretch(deadline));
        const bool programIsEnding = m_loop.exec() != 0;
        if (programIsEnding)
            return false;
    }
    return m_woken && !stop.stop_requested();
}

bool Sleep(std::chrono::duration<double> time, const std::stop_token &stop)
{
    if (!(time > 0s))
        return !stop.stop_requested();
    const auto length = duration_cast<std::chrono::nanoseconds>(std::min(time, LongestSleep));
    const QDeadlineTimer deadline(length, Qt::PreciseTimer);
    Waiter().Wait(stop, deadline);
    return deadline.hasExpired() && !stop.stop_requested();
}

int RunModal(QDialog &dialog, const std::stop_token &stop)
{
    if (stop.stop_requested())
        return QDialog::Rejected;
    QWidget *owner = BoxOwner();
    if (owner && owner != &dialog)
        SetOwner(dialog, owner);
    // The window manager would centre it on its owner, which may be a mere strip in a corner.
    CenterWhileAppearing centering;
    if (!dialog.testAttribute(Qt::WA_Moved) && !qobject_cast<QDialog *>(owner))
        dialog.installEventFilter(&centering);
    const QPointer<QWidget> opener = OpenerOfBox(owner);
    const std::stop_callback onStop(stop, [&dialog] { dialog.reject(); });
    const int result = dialog.exec();
    // What comes after a stop is for the one who stopped it to say.
    if (!stop.stop_requested())
        ReturnKeyboard(opener, dialog);
    return result;
}

} // namespace vantrell
