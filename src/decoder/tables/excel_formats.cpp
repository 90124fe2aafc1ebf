#include "decoder/tables/excel_formats.h"

#include <QRegularExpression>
#include <QTime>

namespace vantrell::decoder {

namespace {

constexpr int BuiltInDuration = 46;
constexpr std::pair<int, int> BuiltInDates[] = {{14, 22}, {27, 36}, {45, 47}, {50, 58}, {71, 81}};

Value DurationOf(double days)
{
    const Value value = MomentAfter(days);
    if (IsNull(value))
        return days;
    const Moment moment = std::get<Moment>(value);
    const qint64 hours = moment.Milliseconds / (MillisecondsPerDay / 24);
    return hours < 24 ? value : QString::number(hours) + moment.Time().toString(":mm:ss");
}

} // namespace

void ExcelFormats::AddFormat(const QString &pattern)
{
    AddFormat(int(m_formats.size()), pattern);
}

void ExcelFormats::AddFormat(int number, const QString &pattern)
{
    m_formats[number] = MeaningOfPattern(pattern);
}

Value ExcelFormats::ValueOf(double number, size_t style) const
{
    if (style >= m_styles.size() || number < 0)
        return number;
    switch (MeaningOfFormat(m_styles[style])) {
    case Meaning::Date:
        return DateOf(number);
    case Meaning::Duration:
        return DurationOf(number);
    case Meaning::Number:
        break;
    }
    return number;
}

ExcelFormats::Meaning ExcelFormats::MeaningOfPattern(const QString &pattern)
{
    static const QRegularExpression elapsed(R"(\[(h+|m+|s+)\])");
    static const QRegularExpression literals(
        R"("[^"]*"|[\\_*].|\[[^\]]*\]|general|standard|(?<=s)\.0+)");
    static const QRegularExpression datePart("[dmyhs]");
    static const QRegularExpression digit("[0#?]");

    QString codes = pattern.toLower();
    if (codes.contains(elapsed))
        return Meaning::Duration;
    codes.remove(literals);
    return codes.contains(datePart) && !codes.contains(digit) ? Meaning::Date : Meaning::Number;
}

ExcelFormats::Meaning ExcelFormats::MeaningOfFormat(int number) const
{
    if (const auto format = m_formats.find(number); format != m_formats.end())
        return format->second;
    if (number == BuiltInDuration)
        return Meaning::Duration;
    for (const auto &[first, last] : BuiltInDates) {
        if (number >= first && number <= last)
            return Meaning::Date;
    }
    return Meaning::Number;
}

Value ExcelFormats::DateOf(double days) const
{
    constexpr int DaysUpTo1904 = 1462;
    constexpr int FalseLeapDay = 60; // Excel counts a 29 February 1900.

    const bool isTimeOfDay = days < 1;
    const int shift = m_is1904 ? DaysUpTo1904 : days < FalseLeapDay;
    const Value moment = MomentAfter(isTimeOfDay ? days : days + shift);
    return IsNull(moment) ? days : moment;
}

} // namespace vantrell::decoder
