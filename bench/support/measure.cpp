#include "support/measure.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <limits>

#include <unistd.h>

namespace vantrell {

void RunWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // That platform remarks on every window that is raised, which would bury the figures.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
}

double BestSeconds(int runs, const std::function<void()> &work)
{
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

double ProcessorSeconds(qint64 processId)
{
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(pid_t(processId), &clock) != 0 || clock_gettime(clock, &used) != 0)
        qFatal("Cannot read the processor time.");
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

double CostInUnits(const std::function<void()> &work, const std::function<void()> &unit,
                   int unitsPerTurn)
{
    std::array<double, 21> costs;
    for (double &cost : costs) {
        const double start = ProcessorSeconds();
        work();
        const double between = ProcessorSeconds();
        for (int run = 0; run < unitsPerTurn; ++run)
            unit();
        cost = unitsPerTurn * (between - start) / (ProcessorSeconds() - between);
    }
    std::sort(costs.begin(), costs.end());
    return costs[costs.size() / 2];
}

double ResidentKiB(qint64 processId)
{
    QFile sizes(QString("/proc/%1/statm").arg(processId != 0 ? processId : getpid()));
    sizes.open(QIODevice::ReadOnly);
    const double pages = sizes.readAll().split(' ').value(1).toDouble();
    return pages * double(sysconf(_SC_PAGESIZE)) / 1024;
}

void Report::Figure(const QString &name, double value, const QString &unit)
{
    std::printf("%-64s %10.2f %s\n", qUtf8Printable(name), value, qUtf8Printable(unit));
    std::fflush(stdout);
}

void Report::AtMost(const QString &name, double value, double limit, const QString &unit)
{
    const bool kept = value <= limit;
    m_missedLimit = m_missedLimit || !kept;
    Figure(name, value,
           QString("%1 (limit %2: %3)").arg(unit).arg(limit).arg(kept ? "ok" : "MISSED"));
}

} // namespace vantrell
