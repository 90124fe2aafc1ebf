#pragma once

#include "core/number_table.h"

// A number is nothing but its position: these shift the records, and the stored number lists go on
// naming positions.

namespace vantrell {

/// The record of `from` becomes number `to`; those between shift towards the freed place.
void MoveNumber(NumberTable &table, int from, int to);

/// Makes room before an existing number, in a table that is not full. The new number is a copy of
/// the one before it, or empty at the very start.
void InsertNumber(NumberTable &table, int number);

} // namespace vantrell
