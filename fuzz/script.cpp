#include "platform/desktop/files.h"
#include "script/number_list.h"
#include "script/script_runner.h"

#include <cstdint>

using namespace vantrell;

namespace {

constexpr int MostSteps = 300;

class QuietPerformer : public Performer
{
public:
    explicit QuietPerformer(const MacroValues &values) : m_values(values) {}

    bool BeginStatement() override { return true; }
    bool WasStopped() const override { return false; }
    void Note(const QString &) override {}
    void HideList(const QString &list) override { RunList(list); }
    void ChangeLayer(double, Layer) override {}
    void Wait(double) override {}
    void End() override {}
    void ReportMistake(const QString &) override {}
    void ReportFailedStatement(const QString &) override {}

    void RunList(const QString &list) override
    {
        for (const QString &item : ListItemsOf(list, m_values)) {
            if (NamesNumbers(item))
                RangeOf(item, 5);
        }
    }

private:
    const MacroValues &m_values;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    MacroValues values{};
    QuietPerformer performer(values);
    ScriptRunner runner({CommandLinesOf(WithCrLf(DecodeText(bytes)))}, values);
    for (int step = 0; step < MostSteps && !runner.IsDone(); ++step)
        runner.Step(performer);
    return 0;
}
