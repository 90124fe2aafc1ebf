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

double SecondsToCount(int laps)
{
    EmptyStage stage;
    MacroValues values{};
    Interpreter interpreter(stage, values);
    const QString text = "Again\r\nValue1=Value1+1\r\nIf Value1<%1 Then Go Again";
    const Script script{CommandLinesOf(text.arg(laps))};
    return BestSeconds(15, [&] { interpreter.RunMacro(script); });
}

double SecondsPerEmptyTurn()
{
    constexpr int Turns = 10'000;
    const auto turn = [] {
        for (int i = 0; i < Turns; ++i)
            YieldToEvents();
    };
    return BestSeconds(15, turn) / Turns;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    constexpr int Laps = 20'000;
    const double whole = SecondsToCount(Laps);
    const double line = whole / (Laps * LinesPerLap);
    Report report;
    report.AtMost("Counting to 20,000, against 2,000", whole / SecondsToCount(Laps / 10), 12,
                  "times");
    report.Figure("One line", line * 1e6, "us");
    report.AtMost("One line, in empty turns of the event loop", line / SecondsPerEmptyTurn(), 10,
                  "turns");
    return report.ExitCode();
}
