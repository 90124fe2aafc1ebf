#include "script/interpreter.h"

#include "core/number_table.h"
#include "core/number_text.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/waiting.h"
#include "script/number_list.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace vantrell {

namespace {

// Calls that events make inside one another lie on the stack; unfinished tasks on the heap.
constexpr int MostNestedCalls = 200;
constexpr size_t MostOpenTasks = 10'000;

struct RangeTask
{
    int Next = 0;
    int Direction = 0;
    int Remaining = 0;

    bool IsDone() const { return Remaining <= 0; }
};

struct ListTask
{
    QStringList Items;

    bool IsDone() const { return Items.isEmpty(); }
};

struct CommandTask
{
    QStringList Lines;

    bool IsDone() const { return Lines.isEmpty(); }
};

using Task = std::variant<RangeTask, ListTask, CommandTask, ScriptRunner>;

bool IsDone(const Task &task)
{
    return std::visit([](const auto &which) { return which.IsDone(); }, task);
}

RangeTask TaskOf(NumberRange range, int numberCount)
{
    const int lowest = std::max(std::min(range.From, range.To), 1);
    const int highest = std::min(std::max(range.From, range.To), numberCount);
    return {range.Direction() > 0 ? lowest : highest, range.Direction(), highest - lowest + 1};
}

// Without its empty lines, so that the last line with a command is the last thing to do.
CommandTask TaskOf(const CommandSequel &sequel)
{
    QStringList lines = CommandLinesOf(sequel.Text);
    lines.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
    return {lines};
}

int TableIndexOf(double number)
{
    const int index = ClampToInt16(number);
    if (index < 0 || index > MaxNumbers)
        throw Failure("There is no such number.");
    return index;
}

} // namespace

/// What one call still has to do, innermost task last. A step may begin one new task, which
/// takes the place of its own when that is done; so a loop of last steps needs no memory.
class Interpreter::Agenda : public Performer
{
public:
    explicit Agenda(Interpreter &interpreter)
        : m_interpreter(interpreter), m_stage(interpreter.m_stage), m_values(interpreter.m_values),
          m_show(m_stage.ShowToken())
    {}

    void Run(Task first)
    {
        int &nestedCalls = m_interpreter.m_nestedCalls;
        const QScopedValueRollback nested(nestedCalls, nestedCalls + 1);
        if (nestedCalls <= MostNestedCalls)
            Open(std::move(first));
        while (!m_tasks.empty() && !WasStopped()) {
            StepInnermost();
            if (!m_tasks.empty() && !WasStopped())
                YieldToEvents();
        }
    }

    bool BeginStatement() override { return !WasStopped(); }
    bool WasStopped() const override { return m_show.stop_requested(); }
    void Note(const QString &) override {}
    void RunList(const QString &list) override { m_begun = ListTask{ListItemsOf(list, m_values)}; }
    void HideList(const QString &list) override { m_interpreter.HideList(list); }
    void Wait(double seconds) override { m_stage.Wait(seconds); }
    void End() override { m_stage.EndRun(); }
    void ReportMistake(const QString &message) override { ShowMistake(message, m_show); }

    void ChangeLayer(double number, Layer layer) override
    {
        m_stage.ChangeLayer(TableIndexOf(number), layer);
    }

    void ReportFailedStatement(const QString &statement) override
    {
        ShowMessage("Problem occurred while executing command.\rPlease correct the command.\r"
                    "Reason command : "
                        + statement,
                    MessageStyle::Exclamation, "Command error", m_show);
    }

private:
    void Open(Task task)
    {
        if (!IsDone(task) && m_tasks.size() < MostOpenTasks)
            m_tasks.push_back(std::move(task));
    }

    void StepInnermost()
    {
        std::visit([this](auto &task) { Step(task); }, m_tasks.back());
        if (IsDone(m_tasks.back()))
            m_tasks.pop_back();
        Open(std::exchange(m_begun, {}));
    }

    void Step(ScriptRunner &script) { script.Step(*this); }
    void Step(CommandTask &commands) { RunStatement(commands.Lines.takeFirst(), m_values, *this); }

    void Step(RangeTask &range)
    {
        --range.Remaining;
        const Sequel sequel = m_stage.ShowNumber(range.Next);
        range.Next += range.Direction;
        if (const auto *list = std::get_if<ListSequel>(&sequel))
            RunList(list->List);
        else if (const auto *commands = std::get_if<CommandSequel>(&sequel))
            m_begun = TaskOf(*commands);
    }

    void Step(ListTask &list)
    {
        const QString item = list.Items.takeFirst();
        if (NamesNumbers(item))
            m_begun = TaskOf(RangeOf(item, m_stage.NumberCount()), m_stage.NumberCount());
        else
            RunItem(item);
    }

    void RunItem(const QString &item)
    {
        m_stage.AnnounceItem(item);
        if (!item.contains('.'))
            RunStatement(UpperCased(item), m_values, *this);
        else if (!WasStopped())
            m_stage.RunFile(item);
    }

    Interpreter &m_interpreter;
    Stage &m_stage;
    MacroValues &m_values;
    std::stop_token m_show;
    std::vector<Task> m_tasks;
    Task m_begun;
};

Interpreter::Interpreter(Stage &stage, MacroValues &values) : m_stage(stage), m_values(values) {}

void Interpreter::RunMacro(Script script)
{
    Agenda(*this).Run(ScriptRunner(std::move(script), m_values));
}

void Interpreter::RunList(const QString &list)
{
    Agenda(*this).Run(ListTask{ListItemsOf(list, m_values)});
}

void Interpreter::RunNumbers(int from, int to)
{
    Agenda(*this).Run(TaskOf({from, to}, m_stage.NumberCount()));
}

void Interpreter::HideList(const QString &list)
{
    for (const QString &item : ListItemsOf(list, m_values)) {
        const NumberRange range = RangeOf(item, m_stage.NumberCount());
        for (int n = range.From; n != range.To + range.Direction(); n += range.Direction())
            m_stage.ClearNumber(TableIndexOf(n));
    }
}

} // namespace vantrell
