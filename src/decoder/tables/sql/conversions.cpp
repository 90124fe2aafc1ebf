#include "decoder/tables/sql/conversions.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <cmath>
#include <limits>

namespace vantrell::decoder {

namespace {

// Zero when the word names no month.
int MonthNamed(const QString &word)
{
    for (int month = 1; month <= 12; ++month) {
        if (word.size() >= 3 && QLocale::c().monthName(month).startsWith(word, Qt::CaseInsensitive))
            return month;
    }
    return 0;
}

int YearOf(const QString &digits)
{
    const int year = digits.toInt();
    return digits.size() > 2 ? year : year + (year < 30 ? 2000 : 1900);
}

QDate DateIn(const QString &text)
{
    static const QRegularExpression pattern(R"(^([a-z]+|\d+)[-/., ]+([a-z]+|\d+)[-/., ]+(\d+)$)",
                                            QRegularExpression::CaseInsensitiveOption);
    const QStringList parts = pattern.match(text).capturedTexts().mid(1);
    if (parts.isEmpty())
        return {};
    const auto month = [](const QString &part) { return part.toInt() + MonthNamed(part); };
    if (parts[0].toInt() > 31)
        return {YearOf(parts[0]), month(parts[1]), parts[2].toInt()};
    const QDate monthFirst(YearOf(parts[2]), month(parts[0]), parts[1].toInt());
    return monthFirst.isValid() ? monthFirst
                                : QDate(YearOf(parts[2]), month(parts[1]), parts[0].toInt());
}

QTime TimeIn(const QRegularExpressionMatch &match)
{
    int hour = match.captured("hour").toInt();
    if (const QString half = match.captured("half").toLower(); !half.isEmpty() && hour <= 12)
        hour = hour % 12 + (half == "pm" ? 12 : 0);
    return {hour, match.captured("minute").toInt(), match.captured("second").toInt()};
}

Value MomentIn(const QString &text)
{
    static const QRegularExpression timeAtEnd(
        R"((^| )(?<hour>\d\d?):(?<minute>\d\d?)(:(?<second>\d\d?))? ?(?<half>am|pm)?$)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = timeAtEnd.match(text);
    if (!match.hasMatch())
        return MomentOn(DateIn(text));
    const QTime time = TimeIn(match);
    if (!time.isValid())
        return {};
    const QString date = text.first(match.capturedStart());
    return MomentOn(date.isEmpty() ? Moment().Date() : DateIn(date), time.msecsSinceStartOfDay());
}

QCollator DictionaryOrder()
{
    QCollator collator{QLocale(QLocale::English)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

Refusal TypeMismatch()
{
    return Refusal("The query mixes texts, numbers or dates that do not go together.");
}

double ToNumber(const Value &value)
{
    if (const auto *number = std::get_if<double>(&value))
        return *number;
    if (const auto *truth = std::get_if<bool>(&value))
        return *truth ? -1 : 0;
    if (const auto *moment = std::get_if<Moment>(&value))
        return moment->Days();
    bool isNumber = false;
    const double number = ToText(value).toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        throw TypeMismatch();
    return number;
}

int ToInteger(const Value &value)
{
    const double number = std::nearbyint(ToNumber(value));
    if (!(std::abs(number) <= std::numeric_limits<int>::max()))
        throw TypeMismatch();
    return int(number);
}

Moment ToMoment(const Value &value)
{
    const auto *text = std::get_if<QString>(&value);
    const Value moment = text ? MomentIn(text->simplified()) : MomentAfter(ToNumber(value));
    if (IsNull(moment))
        throw Refusal(QString("\"%1\" is not a date.").arg(ToText(value)));
    return std::get<Moment>(moment);
}

int CompareTexts(QStringView a, QStringView b)
{
    static const QCollator collator = DictionaryOrder();
    return collator.compare(a, b);
}

int Compare(const Value &a, const Value &b)
{
    const auto *textA = std::get_if<QString>(&a);
    const auto *textB = std::get_if<QString>(&b);
    if (textA && textB)
        return CompareTexts(*textA, *textB);
    const bool hasMoment = std::holds_alternative<Moment>(a) || std::holds_alternative<Moment>(b);
    const double x = textA && hasMoment ? ToMoment(a).Days() : ToNumber(a);
    const double y = textB && hasMoment ? ToMoment(b).Days() : ToNumber(b);
    return (x > y) - (x < y);
}

} // namespace vantrell::decoder
