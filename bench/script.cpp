#include "platform/desktop/waiting.h"
#include "script/interpreter.h"
#include "support/measure.h"

#include <QApplication>

using namespace vantrell;

namespace {

class EmptyStage : public Stage
{
public:
    std::stop_token ShowToken() const override { return {}; }
    int NumberCount() const override { return 0; }
    Sequel ShowNumber(int) override { return {}; }
    void ClearNumber(int) override {}
    void ChangeLayer(int, Layer) override {}
    void Wait(double) override {}
    void EndRun() override {}
    void AnnounceItem(const QString &) override {}
    void RunFile(const QString &) override {}
};

constexpr int LinesPerLap = 3;

void CountTo(int laps)
{
    EmptyStage stage;
    MacroValues values{};
    const QString text = "Again\r\nValue1=Value1+1\r\nIf Value1<%1 Then Go Again";
    Interpreter(stage, values).RunMacro({CommandLinesOf(text.arg(laps))});
}

} // namespace

int main(int argc, char *argv[])
{
    RunWithoutDisplay();
    const QApplication application(argc, argv);

    const auto countLong = [] { CountTo(20'000); };
    const auto countShort = [] { CountTo(2'000); };
    constexpr int ShortLines = 2'000 * LinesPerLap;
    Report report;
    report.AtMost("Counting to 20,000, against 2,000", CostInUnits(countLong, countShort, 10), 12,
                  "times");
    report.Figure("One line", BestSeconds(15, countShort) / ShortLines * 1e6, "us");
    report.AtMost("One line, in empty turns of the event loop",
                  CostInUnits(countShort, YieldToEvents, 4 * ShortLines) / ShortLines, 10, "turns");
    return report.ExitCode();
}
