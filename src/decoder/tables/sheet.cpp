#include "decoder/tables/sheet.h"

#include "decoder/refusal.h"

#include <algorithm>

namespace vantrell::decoder {

namespace {

constexpr int RowLimit = 65536;
constexpr int ColumnLimit = 256;

QStringList Headings(const Record &row)
{
    QStringList headings;
    for (const Value &value : row) {
        const QString heading = ToText(value).simplified();
        headings.append(heading.isEmpty() ? "F" + QString::number(headings.size() + 1) : heading);
    }
    return headings;
}

} // namespace

void Sheet::Set(qint64 row, qint64 column, Value value)
{
    if (row < 0 || row >= RowLimit || column < 0 || column >= ColumnLimit)
        throw DamagedFile();
    if (!IsNull(value))
        m_cells[{int(row), int(column)}] = std::move(value);
}

RecordSet Sheet::ToRecordSet() const
{
    if (m_cells.empty())
        return {};
    const auto [leftmost, rightmost] =
        std::minmax_element(m_cells.begin(), m_cells.end(), [](const auto &a, const auto &b) {
            return a.first.second < b.first.second;
        });
    const int left = leftmost->first.second;
    const int top = m_cells.begin()->first.first;

    std::vector<Record> rows(m_cells.rbegin()->first.first - top + 1);
    for (const auto &[place, value] : m_cells) {
        Record &row = rows[place.first - top];
        row.resize(place.second - left);
        row.push_back(value);
    }
    rows.front().resize(rightmost->first.second - left + 1);
    const QStringList headings = Headings(rows.front());
    rows.erase(rows.begin());
    return {headings, std::move(rows)};
}

} // namespace vantrell::decoder
