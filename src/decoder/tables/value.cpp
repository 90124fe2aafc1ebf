#include "decoder/tables/value.h"

#include <QTime>

#include <cmath>

namespace vantrell::decoder {

namespace {

constexpr qint64 FirstJulianDay = 2415019;
constexpr double FirstDayOfYear1 = -693593;
constexpr double FirstDayOfYear10000 = 2958466;
constexpr double LargestExactInteger = qint64(1) << 53;

struct TextOf
{
    QString operator()(Null) const { return {}; }
    QString operator()(bool truth) const { return truth ? "True" : "False"; }
    QString operator()(const QString &text) const { return text; }

    QString operator()(double number) const
    {
        if (number == std::trunc(number) && std::abs(number) < LargestExactInteger)
            return QString::number(qint64(number));
        // Fifteen digits hide the noise of binary fractions.
        return QString::number(number, 'g', 15);
    }

    QString operator()(Moment moment) const
    {
        const QString time = moment.Time().toString(Qt::ISODate);
        if (moment.Date().toJulianDay() == FirstJulianDay)
            return time;
        const QString date = moment.Date().toString(Qt::ISODate);
        return moment.Milliseconds % MillisecondsPerDay == 0 ? date : date + ' ' + time;
    }
};

} // namespace

QDate Moment::Date() const
{
    return QDate::fromJulianDay(FirstJulianDay + qint64(std::floor(Days())));
}

QTime Moment::Time() const
{
    return QTime(0, 0).addMSecs(int(Milliseconds % MillisecondsPerDay));
}

Value MomentAfter(double days)
{
    if (!(days >= FirstDayOfYear1 && days < FirstDayOfYear10000))
        return {};
    // Whole seconds, because formats store noon as 11:59:59.999 just as often.
    return Moment{std::llround(days * (MillisecondsPerDay / 1000.0)) * 1000};
}

Value MomentOn(QDate date, double milliseconds)
{
    if (!date.isValid())
        return {};
    return MomentAfter(double(date.toJulianDay() - FirstJulianDay)
                       + milliseconds / MillisecondsPerDay);
}

Value TextOrNull(const QString &text)
{
    return text.isEmpty() ? Value() : Value(text);
}

Value BinaryPlaceholder()
{
    return QStringLiteral("(binary)");
}

QString ToText(const Value &value)
{
    return std::visit(TextOf(), value);
}

bool IsNumericColumn(const RecordSet &table, size_t column)
{
    bool hasNumber = false;
    for (const Record &record : table.Records) {
        if (column >= record.size() || IsNull(record[column]))
            continue;
        if (!std::holds_alternative<double>(record[column]))
            return false;
        hasNumber = true;
    }
    return hasNumber;
}

} // namespace vantrell::decoder
