#pragma once

#include "decoder/tables/value.h"

#include <map>

namespace vantrell::decoder {

/// Gathers the cells of a spreadsheet, in any order.
class Sheet
{
public:
    /// Throws Refusal for a place that no sheet has.
    void Set(qint64 row, qint64 column, Value value);

    bool IsEmpty() const { return m_cells.empty(); }

    /// The used range, with its first row as the headings. A column without one is F1, F2...
    RecordSet ToRecordSet() const;

private:
    std::map<std::pair<int, int>, Value> m_cells;
};

} // namespace vantrell::decoder
