#include "player/player.h"
#include "core/project.h"
#include "platform/desktop/printer.h"
#include "platform/desktop/waiting.h"
#include "platform/pictures/effects/effect_names.h"
#include "support/measure.h"
#include "support/scratch_folder.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace std::chrono_literals;
using namespace vantrell;

namespace {

constexpr int NoEffect = EffectCount - 1;

/// The whole program, and a picture and a text to show in it.
class Studio
{
public:
    Studio()
    {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(m_picture);
        m_workspace.Start();
    }

    double KiBGainedInLoop(int laps)
    {
        SetNumbers({m_text, "1.hid", "0.wai"});
        Table().Numbers[3].RunLink = "1-3";
        constexpr int WarmUp = 1000;
        int lap = 0;
        double before = 0;
        double gained = 0;
        const QObject listener;
        QObject::connect(&ShowPlayer(), &Player::NumberReached, &listener, [&](int number) {
            if (number != 1)
                return;
            if (++lap == WarmUp)
                before = ResidentKiB();
            if (lap == WarmUp + laps) {
                gained = ResidentKiB() - before;
                ShowPlayer().EndRun();
            }
        });
        ShowPlayer().RunShow();
        return gained;
    }

    double PercentOfCoreInDelay()
    {
        SetNumbers({m_picture, m_text, "9999.wai"});
        constexpr std::chrono::duration<double> Watched = 5s;
        double used = 0;
        QTimer::singleShot(1s, [&] {
            const double before = ProcessorSeconds();
            Sleep(Watched);
            used = ProcessorSeconds() - before;
            ShowPlayer().EndRun();
        });
        ShowPlayer().RunShow();
        return 100 * used / Watched.count();
    }

    /// Esc comes in a slow transition over a hundred other elements.
    double SecondsFromEscapeToDesignMode()
    {
        constexpr int Count = 101;
        SetNumbers(QStringList(Count, m_picture));
        Table().Numbers[Count].Effect = 1;
        Table().Numbers[Count].Speed = 200;
        QElapsedTimer clock;
        QTimer escape;
        escape.setSingleShot(true);
        escape.callOnTimeout([&] {
            clock.start();
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, {});
            QApplication::sendEvent(&ShowPlayer().Window(), &key);
        });
        QObject::connect(&ShowPlayer(), &Player::NumberReached, &escape,
                         [&](int number) { number == Count ? escape.start(300ms) : void(); });
        ShowPlayer().RunShow();
        YieldToEvents();
        return clock.nsecsElapsed() / 1e9;
    }

    /// The processor time for pictures and texts by turns, each on an element of its own.
    double SecondsToShow(int count)
    {
        QStringList files;
        while (files.size() < count)
            files << m_picture << m_text;
        SetNumbers(files);
        double least = INFINITY;
        for (int run = 0; run < 7; ++run) {
            const double before = ProcessorSeconds();
            ShowPlayer().RunShow();
            ShowPlayer().EndRun();
            least = std::min(least, ProcessorSeconds() - before);
        }
        return least;
    }

private:
    NumberTable &Table() { return m_project.Table(); }
    Player &ShowPlayer() { return m_workspace.ShowPlayer(); }

    void SetNumbers(const QStringList &files)
    {
        m_project.NewProject();
        for (const QString &file : files) {
            const int n = ++Table().NumberCount;
            Table().Numbers[n] = {.File = file, .Page = n, .Effect = NoEffect};
            Table().Numbers[n].SetRectangle({n % 10 * 750, n / 10 % 10 * 600, 2400, 1800});
        }
        m_project.MarkChanged();
    }

    ScratchFolder m_folder;
    QString m_picture = m_folder.Path("picture.bmp");
    QString m_text = m_folder.Write("text.txt", "Lap VALUE1");
    Project m_project;
    MacroValues m_values{};
    Printer m_printer;
    Workspace m_workspace{m_project, m_values, m_printer, m_folder.Path()};
};

} // namespace

int main(int argc, char *argv[])
{
    RunWithoutDisplay();
    const QApplication application(argc, argv);
    QApplication::setStyle("Fusion");

    Studio studio;
    Report report;
    report.AtMost("Memory gained in 100,000 laps", studio.KiBGainedInLoop(100'000), 1024, "KiB");
    report.AtMost("During a delay, of one core", studio.PercentOfCoreInDelay(), 1, "%");
    report.AtMost("From Esc to design mode", 1000 * studio.SecondsFromEscapeToDesignMode(), 100,
                  "ms");
    const double whole = studio.SecondsToShow(MaxNumbers);
    report.Figure("Showing 500 numbers", 1000 * whole, "ms");
    report.AtMost("Showing 500 numbers, against 50", whole / studio.SecondsToShow(MaxNumbers / 10),
                  12, "times");
    return report.ExitCode();
}
