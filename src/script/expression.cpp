#include "script/expression.h"

#include "core/number_text.h"
#include "platform/desktop/failure.h"

#include <cmath>
#include <vector>

namespace vantrell {

namespace {

constexpr QLatin1StringView MistakeText("Problem occurred !");
constexpr QStringView FirstLevel = u"*/^";
constexpr QStringView Signs = u"+-";

/// An operand with the operator before it.
struct Term
{
    QChar Operator;
    double Value;
};

QString ResultText(double value)
{
    QString text = NumberText(value);
    if (text.startsWith(u"0.") || text.startsWith(u"-0."))
        text.remove(text.indexOf('0'), 1);
    return text;
}

bool IsOperatorAt(QStringView text, qsizetype at)
{
    if (!Signs.contains(text[at]))
        return FirstLevel.contains(text[at]);
    const QChar before = text[at - 1];
    const bool isExponentSign = before == 'E' && at >= 2 && text[at - 2].isDigit();
    return !isExponentSign && !Signs.contains(before) && !FirstLevel.contains(before);
}

// Signs pile up where a negative variable or part follows a minus.
double OperandValue(QStringView operand)
{
    double sign = 1;
    for (; !operand.isEmpty() && Signs.contains(operand.front()); operand = operand.sliced(1))
        sign = operand.front() == '-' ? -sign : sign;
    return sign * NumericValue(operand);
}

std::vector<Term> TermsOf(QStringView text)
{
    std::vector<Term> terms;
    qsizetype start = 0;
    for (qsizetype end = 0; end <= text.size(); ++end) {
        if (end < text.size() && (end == 0 || !IsOperatorAt(text, end)))
            continue;
        const QChar before = start > 0 ? text[start - 1] : QChar('+');
        terms.push_back({before, OperandValue(text.sliced(start, end - start))});
        start = end + 1;
    }
    return terms;
}

double Compute(double left, const Term &right)
{
    switch (right.Operator.unicode()) {
    case '+':
        return left + right.Value;
    case '-':
        return left - right.Value;
    case '*':
        return left * right.Value;
    case '/':
        return left / right.Value;
    default:
        return std::pow(left, right.Value);
    }
}

// Works off the operators of one level from left to right. False for a division by 0.
bool Reduce(std::vector<Term> &terms, QStringView level)
{
    size_t last = 0;
    for (size_t next = 1; next < terms.size(); ++next) {
        const Term term = terms[next];
        if (!level.contains(term.Operator)) {
            terms[++last] = term;
            continue;
        }
        if (term.Operator == '/' && term.Value == 0)
            return false;
        const double result = Compute(terms[last].Value, term);
        if (!std::isfinite(result))
            throw Failure("The result is not a number that can be stored.");
        terms[last].Value = NumberText(result).toDouble();
    }
    terms.resize(last + 1);
    return true;
}

QString EvaluateOperations(const QString &text, const MistakeHandler &onMistake)
{
    std::vector<Term> terms = TermsOf(text);
    if (terms.size() < 2)
        return text.startsWith(u"--") ? ResultText(terms.front().Value) : text;
    if (Reduce(terms, FirstLevel) && Reduce(terms, Signs))
        return ResultText(terms.front().Value);
    onMistake("Trying to divide by 0.");
    return MistakeText;
}

// Each part's result takes its place as text, so 2(3) is 23. Nesting costs no stack.
QString EvaluateParentheses(const QString &text, const MistakeHandler &onMistake)
{
    QString done;
    std::vector<qsizetype> openings;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            openings.push_back(done.size());
        } else if (text[i] != ')') {
            done += text[i];
        } else if (openings.empty()) {
            return done + text.sliced(i);
        } else {
            const QString part = EvaluateOperations(done.sliced(openings.back()), onMistake);
            done.truncate(openings.back());
            done += part;
            openings.pop_back();
        }
    }
    return done;
}

} // namespace

QString EvaluateExpression(const QString &expression, const MacroValues &values,
                           const MistakeHandler &onMistake)
{
    if (expression.count('(') != expression.count(')')) {
        onMistake("Invalid symbol ");
        return MistakeText;
    }
    const QString text = SubstituteVariables(expression, values).remove(' ');
    return EvaluateOperations(EvaluateParentheses(text, onMistake), onMistake);
}

} // namespace vantrell
