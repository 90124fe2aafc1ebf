#include "editing/number_edit/number_order.h"

#include <algorithm>

namespace vantrell {

void MoveNumber(NumberTable &table, int from, int to)
{
    Q_ASSERT(table.HasNumber(from) && table.HasNumber(to));
    const auto moved = table.Numbers.begin() + from;
    const auto target = table.Numbers.begin() + to;
    if (from < to)
        std::rotate(moved, moved + 1, target + 1);
    else
        std::rotate(target, moved, moved + 1);
}

void InsertNumber(NumberTable &table, int number)
{
    Q_ASSERT(table.HasNumber(number) && table.NumberCount < MaxNumbers);
    table.Numbers[++table.NumberCount] = table.Numbers[number - 1];
    MoveNumber(table, table.NumberCount, number);
}

} // namespace vantrell
