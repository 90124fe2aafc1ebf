#include "decoder/tables/sql/functions.h"

#include "decoder/tables/sql/conversions.h"
#include "decoder/tables/sql/wildcards.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrell::decoder {

namespace {

using Arguments = const Record &;

constexpr size_t Many = std::numeric_limits<size_t>::max();

template <typename T>
bool Is(const Value &value)
{
    return std::holds_alternative<T>(value);
}

template <typename T>
T Divisor(T number)
{
    if (number == 0)
        throw Refusal("The query divides by zero.");
    return number;
}

int Count(const Value &value, int least = 0)
{
    const int count = ToInteger(value);
    if (count < least)
        throw Refusal("The query asks for a part of a text that cannot exist.");
    return count;
}

Value Add(Arguments a)
{
    if (Is<QString>(a[0]) && Is<QString>(a[1]))
        return ToText(a[0]) + ToText(a[1]);
    const double sum = ToNumber(a[0]) + ToNumber(a[1]);
    return Is<Moment>(a[0]) || Is<Moment>(a[1]) ? Value(ToMoment(sum)) : sum;
}

Value Subtract(Arguments a)
{
    const double difference = ToNumber(a[0]) - ToNumber(a[1]);
    return Is<Moment>(a[0]) && !Is<Moment>(a[1]) ? Value(ToMoment(difference)) : difference;
}

Value Join(Arguments a)
{
    return IsNull(a[0]) && IsNull(a[1]) ? Value() : ToText(a[0]) + ToText(a[1]);
}

Value Like(Arguments a)
{
    // A pattern for a date would depend on how dates happen to be shown.
    if (Is<Moment>(a[0]))
        throw TypeMismatch();
    return IsLike(ToText(a[0]), ToText(a[1]));
}

// The bounds may come in either order.
Value Between(Arguments a)
{
    return Compare(a[0], a[1]) * Compare(a[0], a[2]) <= 0;
}

Value Among(Arguments a)
{
    if (IsNull(a[0]))
        return {};
    const auto isEqual = [&a](const Value &b) { return !IsNull(b) && Compare(a[0], b) == 0; };
    if (std::any_of(a.begin() + 1, a.end(), isEqual))
        return true;
    return std::any_of(a.begin(), a.end(), IsNull) ? Value() : false;
}

// Takes the number of records that a query found, and the value in one of them.
Value OnlyValue(Arguments a)
{
    if (ToNumber(a[0]) > 1)
        throw Refusal("A query that stands for one value found several records.");
    return a[1];
}

Value Middle(Arguments a)
{
    return ToText(a[0]).mid(Count(a[1], 1) - 1, a.size() > 2 ? Count(a[2]) : -1);
}

Value Position(Arguments a)
{
    const int from = a.size() > 2 ? Count(a[0], 1) - 1 : 0;
    return double(ToText(a[a.size() - 2]).indexOf(ToText(a.back()), from, Qt::CaseInsensitive) + 1);
}

Value Round(Arguments a)
{
    const double scale = std::pow(10, a.size() > 1 ? ToInteger(a[1]) : 0);
    return std::nearbyint(ToNumber(a[0]) * scale) / scale;
}

Value Now(Arguments)
{
    const QDateTime now = QDateTime::currentDateTime();
    return MomentOn(now.date(), now.time().msecsSinceStartOfDay());
}

constexpr SqlFunction Functions[] = {
    {"+", 2, 2, Add},
    {"-", 2, 2, Subtract},
    {"*", 2, 2, [](Arguments a) -> Value { return ToNumber(a[0]) * ToNumber(a[1]); }},
    {"/", 2, 2, [](Arguments a) -> Value { return ToNumber(a[0]) / Divisor(ToNumber(a[1])); }},
    {"^", 2, 2, [](Arguments a) -> Value { return std::pow(ToNumber(a[0]), ToNumber(a[1])); }},
    {"\\", 2, 2,
     [](Arguments a) -> Value {
         return std::trunc(1.0 * ToInteger(a[0]) / Divisor(ToInteger(a[1])));
     }},
    {"mod", 2, 2,
     [](Arguments a) -> Value { return double(ToInteger(a[0]) % Divisor(ToInteger(a[1]))); }},
    {"&", 2, 2, Join, SqlFunction::TakesNull},
    {"=", 2, 2, [](Arguments a) -> Value { return Compare(a[0], a[1]) == 0; }},
    {"<>", 2, 2, [](Arguments a) -> Value { return Compare(a[0], a[1]) != 0; }},
    {"<", 2, 2, [](Arguments a) -> Value { return Compare(a[0], a[1]) < 0; }},
    {"<=", 2, 2, [](Arguments a) -> Value { return Compare(a[0], a[1]) <= 0; }},
    {">", 2, 2, [](Arguments a) -> Value { return Compare(a[0], a[1]) > 0; }},
    {">=", 2, 2, [](Arguments a) -> Value { return Compare(a[0], a[1]) >= 0; }},
    {" like", 2, 2, Like},
    {" between", 3, 3, Between},
    {" among", 2, Many, Among, SqlFunction::TakesNull},
    {" only", 2, 2, OnlyValue, SqlFunction::TakesNull},
    {" negative", 1, 1, [](Arguments a) -> Value { return -ToNumber(a[0]); }},
    {"isnull", 1, 1, [](Arguments a) -> Value { return IsNull(a[0]); }, SqlFunction::TakesNull},

    {"cdbl", 1, 1, [](Arguments a) -> Value { return ToNumber(a[0]); }},
    {"abs", 1, 1, [](Arguments a) -> Value { return std::abs(ToNumber(a[0])); }},
    {"int", 1, 1, [](Arguments a) -> Value { return std::floor(ToNumber(a[0])); }},
    {"round", 1, 2, Round},

    {"cstr", 1, 1, [](Arguments a) -> Value { return ToText(a[0]); }},
    {"len", 1, 1, [](Arguments a) -> Value { return double(ToText(a[0]).size()); }},
    {"ucase", 1, 1, [](Arguments a) -> Value { return ToText(a[0]).toUpper(); }},
    {"lcase", 1, 1, [](Arguments a) -> Value { return ToText(a[0]).toLower(); }},
    {"trim", 1, 1, [](Arguments a) -> Value { return ToText(a[0]).trimmed(); }},
    {"left", 2, 2, [](Arguments a) -> Value { return ToText(a[0]).left(Count(a[1])); }},
    {"right", 2, 2, [](Arguments a) -> Value { return ToText(a[0]).right(Count(a[1])); }},
    {"mid", 2, 3, Middle},
    {"instr", 2, 3, Position},

    {"cdate", 1, 1, [](Arguments a) -> Value { return ToMoment(a[0]); }},
    {"now", 0, 0, Now},
    {"date", 0, 0, [](Arguments) { return MomentOn(QDate::currentDate()); }},
    {"year", 1, 1, [](Arguments a) -> Value { return double(ToMoment(a[0]).Date().year()); }},
    {"month", 1, 1, [](Arguments a) -> Value { return double(ToMoment(a[0]).Date().month()); }},
    {"day", 1, 1, [](Arguments a) -> Value { return double(ToMoment(a[0]).Date().day()); }},
};

} // namespace

Value SqlFunction::Call(const Record &arguments) const
{
    if (Nulls == NullGivesNull && std::any_of(arguments.begin(), arguments.end(), IsNull))
        return {};
    const Value result = Body(arguments);
    if (Is<double>(result) && !std::isfinite(std::get<double>(result)))
        throw Refusal("The query calculates a number that is out of range.");
    return result;
}

std::span<const SqlFunction> SqlFunctions()
{
    return Functions;
}

} // namespace vantrell::decoder
