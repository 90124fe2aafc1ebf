#pragma once

#include <QString>

#include <functional>

namespace vantrell {

/// To be called before the application is made. QT_QPA_PLATFORM may still choose a real display.
void RunWithoutDisplay();

/// The shortest of several runs, in seconds: the one that the machine disturbed least.
double BestSeconds(int runs, const std::function<void()> &work);

/// The processor time that a process has used, in seconds; by default this one.
double ProcessorSeconds(qint64 processId = 0);

/// How many times the processor time of `unit` it takes to do `work`. The two take turns, and
/// `unit` runs `unitsPerTurn` times in each, which should make the turns about equally long: then
/// a busy machine slows both alike. Answers the median over the turns.
double CostInUnits(const std::function<void()> &work, const std::function<void()> &unit,
                   int unitsPerTurn);

/// The memory that a process holds, in KiB; by default this one.
double ResidentKiB(qint64 processId = 0);

/// Prints a benchmark's figures and remembers whether they kept their limits.
class Report
{
public:
    void Figure(const QString &name, double value, const QString &unit);
    void AtMost(const QString &name, double value, double limit, const QString &unit);

    int ExitCode() const { return m_missedLimit ? 1 : 0; }

private:
    bool m_missedLimit = false;
};

} // namespace vantrell
