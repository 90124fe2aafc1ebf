#include "workspace/workspace.h"
#include "core/project.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/printer.h"
#include "platform/desktop/waiting.h"
#include "support/measure.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>

using namespace vantrell;

namespace {

constexpr int IconsPerRow = 25;
constexpr int IconDistance = 450;
constexpr std::chrono::duration<double> IdleTime(5);

void Fill(NumberTable &table)
{
    const QStringList files{"a.txt", "a.bmp", "a.avi", "a.mid", "a.hpt", "a.rtf", "5.wai"};
    table.NumberCount = MaxNumbers;
    for (int i = 0; i < MaxNumbers; ++i) {
        table.Numbers[i + 1].File = files[i % files.size()];
        table.Numbers[i + 1].SetPosition(QPoint(i % IconsPerRow, i / IconsPerRow) * IconDistance);
    }
}

double IdlePercent()
{
    const double before = ProcessorSeconds();
    Sleep(IdleTime);
    return 100 * (ProcessorSeconds() - before) / IdleTime.count();
}

} // namespace

int main(int argc, char *argv[])
{
    RunWithoutDisplay();
    const QApplication application(argc, argv);
    UseProgramStyle();

    const QTemporaryDir programFolder;
    Project project;
    MacroValues values{};
    Printer printer;
    Workspace workspace(project, values, printer, programFolder.path());
    workspace.Start();
    Fill(project.Table());
    Sleep(std::chrono::milliseconds(500));

    const double rebuild = BestSeconds(20, [&] {
        project.MarkChanged();
        YieldToEvents();
    });
    Report report;
    report.AtMost("Rebuilding and painting 500 icons", 1000 * rebuild, 50, "ms");
    report.AtMost("Idle, of one core", IdlePercent(), 1, "%");
    return report.ExitCode();
}
