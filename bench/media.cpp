// Opens, plays and closes clips and sounds over and over: memory must stay flat, and closing must
// never hold up the windows.

#include "platform/desktop/waiting.h"
#include "platform/media/clip_element.h"
#include "platform/media/sound_element.h"
#include "support/measure.h"
#include "support/media_fixtures.h"
#include "support/scratch_folder.h"

#include <QApplication>
#include <QThread>

#include <algorithm>

using namespace std::chrono_literals;
using namespace vantrell;

namespace {

constexpr int WarmUpCycles = 50;
constexpr int Cycles = 200;

/// What the process holds once every closed source has wound down.
double SettledKiB()
{
    while (!qApp->findChildren<QThread *>().isEmpty())
        Sleep(10ms);
    return ResidentKiB();
}

template <typename Element>
void MeasureCycles(Report &report, const QString &name, const QString &path)
{
    Element element;
    element.SetVolume(0);
    double opening = 0;
    double slowestClose = 0;
    const auto run = [&](int cycles) {
        opening = 0;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            opening += BestSeconds(1, [&] { element.Open(path); }) / cycles;
            element.Play();
            Sleep(30ms);
            slowestClose = std::max(slowestClose, BestSeconds(1, [&] { element.Close(); }));
        }
        return SettledKiB();
    };

    const double before = run(WarmUpCycles);
    const double after = run(Cycles);
    report.AtMost(name + ": growth over 200 cycles", after - before, 8192, "KiB");
    report.Figure(name + ": mean open", 1000 * opening, "ms");
    report.AtMost(name + ": slowest close", 1000 * slowestClose, 100, "ms");
}

} // namespace

int main(int argc, char *argv[])
{
    RunWithoutDisplay();
    const QApplication application(argc, argv);
    const ScratchFolder folder;
    const QByteArray clip = ClipFile(QList<QColor>(50, Qt::red), 10ms);

    Report report;
    MeasureCycles<ClipElement>(report, "clip", folder.Write("clip.avi", clip));
    MeasureCycles<SoundElement>(report, "wave", folder.Write("tone.wav", WaveFile(1s)));
    MeasureCycles<SoundElement>(report, "MIDI", folder.Write("note.mid", MidiFile(1s)));
    return report.ExitCode();
}
