#include "script/macro_values.h"

#include "core/text_functions.h"

#include <algorithm>

namespace vantrell {

namespace {

constexpr int HighestReadable = 20;

int DigitAt(const QString &text, qsizetype position)
{
    const int digit = position < text.size() ? text[position].unicode() - '0' : -1;
    return digit >= 0 && digit <= 9 ? digit : -1;
}

// The highest variable up to `limit` that the text names, or -1. It spares a script's every
// line the twenty passes for variables that it does not use.
int HighestNamed(const QString &text, const QString &word, int limit)
{
    int highest = -1;
    for (qsizetype at = 0; (at = text.indexOf(word, at, Qt::CaseInsensitive)) >= 0;) {
        at += word.size();
        const int first = DigitAt(text, at);
        const int second = DigitAt(text, at + 1);
        if (first > 0 && second >= 0 && 10 * first + second <= limit)
            highest = std::max(highest, 10 * first + second);
        else if (first <= limit)
            highest = std::max(highest, first);
    }
    return highest;
}

} // namespace

QString SubstituteVariables(QString text, const MacroValues &values, const QString &word)
{
    for (int k = HighestReadable; (k = HighestNamed(text, word, k)) >= 0; --k)
        ReplaceAll(text, word + QString::number(k), QString::number(values[k]));
    ReplaceAll(text, word, QString::number(values[0]));
    return text;
}

} // namespace vantrell
