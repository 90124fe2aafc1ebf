#include "script/statement.h"

#include "core/number_text.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/message_box.h"
#include "script/expression.h"

namespace vantrell {

namespace {

QString Before(const QString &text, QStringView mark)
{
    return text.left(text.indexOf(mark));
}

QString After(const QString &text, QStringView mark)
{
    const qsizetype at = text.indexOf(mark);
    return at < 0 ? QString() : text.sliced(at + mark.size());
}

// Negative, zero or positive. Numbers compare as numbers, anything else as text.
int Compare(const QString &left, const QString &right)
{
    const auto leftNumber = StrictNumericValue(left);
    const auto rightNumber = StrictNumericValue(right);
    if (leftNumber && rightNumber)
        return int(*leftNumber > *rightNumber) - int(*leftNumber < *rightNumber);
    return left.compare(right);
}

bool Holds(const QString &condition, const MacroValues &values)
{
    const auto order = [&](QStringView sign) {
        return Compare(SubstituteVariables(Before(condition, sign), values),
                       SubstituteVariables(After(condition, sign), values));
    };
    if (condition.contains('='))
        return order(u"=") == 0;
    if (condition.contains('>'))
        return order(u">") > 0;
    return condition.contains('<') && order(u"<") < 0;
}

// Stored scripts rely on keywords being found anywhere in a line, and so on the order of the
// tests. Only a line that begins with RUN is safe from the keywords in a file's name.
class Statement
{
public:
    Statement(QString line, MacroValues &values, Performer &performer)
        : m_text(std::move(line.remove(' '))), m_values(values), m_performer(performer)
    {}

    /// As far as it has been rewritten.
    const QString &Text() const { return m_text; }

    std::optional<QString> Run()
    {
        while (m_performer.BeginStatement()) {
            if (m_text.startsWith(u"REM") || m_text.startsWith('\'')) {
                m_performer.Note("-REMARK- " + m_text);
                break;
            }
            if (m_text.startsWith(u"VALUE") && m_text.contains('=')) {
                Assign();
                break;
            }
            if (!Has(u"IF"))
                return RunCommand();
            ChooseBranch();
        }
        return std::nullopt;
    }

private:
    bool Has(QStringView keyword) const
    {
        return !m_text.startsWith(u"RUN") && m_text.contains(keyword);
    }

    void Assign()
    {
        const auto report = [this](const QString &message) { m_performer.ReportMistake(message); };
        const QString result = EvaluateExpression(After(m_text, u"="), m_values, report);
        if (m_performer.WasStopped())
            return;
        const auto index = ToInt16(NumericValue(After(m_text, u"VALUE")));
        const auto value = ToInt16(NumericValue(result));
        if (!index || *index < 0 || *index >= std::ssize(m_values) || !value)
            throw Failure("The variable or its value is out of range.");
        m_values[*index] = *value;
        m_performer.Note("-VALUE- " + Before(m_text, u"=") + " = " + QString::number(*value));
    }

    void ChooseBranch()
    {
        const QString rest = m_text.sliced(2);
        if (!rest.contains(u"THEN"))
            throw Failure("An IF needs a THEN.");
        const bool holds = Holds(Before(rest, u"THEN"), m_values);
        const QString branches = After(rest, u"THEN");
        m_text = holds ? Before(branches, u"ELSE") : After(branches, u"ELSE");
        m_performer.Note(
            (holds ? "-Check up value- Correct ,Run " : "-Check up value- Incorrect ,Run ")
            + m_text);
    }

    std::optional<QString> RunCommand()
    {
        m_text = SubstituteVariables(m_text, m_values);
        if (Has(u"GO")) {
            QString label = m_text.sliced(2);
            m_performer.Note("-Move- Move to " + label);
            return label;
        }
        if (m_text == u"END")
            m_performer.End();
        else if (m_text.contains(u"RUN"))
            m_performer.RunList(After(m_text, u"RUN"));
        else if (Has(u"FRONT") || Has(u"BACK"))
            ChangeLayer();
        else
            WaitAndHide();
        return std::nullopt;
    }

    void ChangeLayer()
    {
        double number = NumericValue(After(m_text, u"FRONT"));
        if (number == 0)
            number = NumericValue(After(m_text, u"BACK"));
        m_performer.ChangeLayer(number, Has(u"FRONT") ? Layer::Front : Layer::Back);
    }

    void WaitAndHide()
    {
        if (Has(u"DELAY"))
            m_performer.Wait(NumericValue(After(m_text, u"DELAY")));
        if (Has(u"HIDE") && !m_performer.WasStopped())
            m_performer.HideList(After(m_text, u"HIDE"));
    }

    QString m_text;
    MacroValues &m_values;
    Performer &m_performer;
};

} // namespace

void ShowMistake(const QString &message, const std::stop_token &stop)
{
    ShowMessage(message, MessageStyle::Critical, "Problem occurred !", stop);
}

std::optional<QString> RunStatement(const QString &line, MacroValues &values, Performer &performer)
{
    Statement statement(line, values, performer);
    try {
        return statement.Run();
    } catch (const Failure &) {
        performer.ReportFailedStatement(statement.Text());
        return std::nullopt;
    }
}

} // namespace vantrell
