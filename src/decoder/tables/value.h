#pragma once

#include <QDate>
#include <QStringList>

#include <variant>
#include <vector>

namespace vantrell::decoder {

inline constexpr qint64 MillisecondsPerDay = 24 * 60 * 60 * 1000;

/// A date, a time of day or both. A bare time of day lies on the first day.
struct Moment
{
    qint64 Milliseconds = 0; ///< since 30 December 1899

    QDate Date() const;
    QTime Time() const;
    double Days() const { return double(Milliseconds) / MillisecondsPerDay; }

    bool operator==(const Moment &) const = default;
};

using Null = std::monostate;
using Value = std::variant<Null, bool, double, QString, Moment>;
using Record = std::vector<Value>;

/// What a reader makes of a table. A record may end early: its remaining values are null.
struct RecordSet
{
    QStringList Columns;
    std::vector<Record> Records;
};

inline bool IsNull(const Value &value)
{
    return std::holds_alternative<Null>(value);
}

/// The moment that many days after 30 December 1899; null outside the years 1 to 9999.
Value MomentAfter(double days);

/// Null when the date is invalid or outside the years 1 to 9999.
Value MomentOn(QDate date, double milliseconds = 0);

/// Null for an empty text: most formats cannot tell the two apart.
Value TextOrNull(const QString &text);

/// Stands in for a picture or an embedded object.
Value BinaryPlaceholder();

/// The value as the grid shows it.
QString ToText(const Value &value);

/// Whether a column holds nothing but numbers and nulls, and at least one number.
bool IsNumericColumn(const RecordSet &table, size_t column);

} // namespace vantrell::decoder
