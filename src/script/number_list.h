#pragma once

#include "script/macro_values.h"

#include <QStringList>

namespace vantrell {

/// Runs downwards when From is above To.
struct NumberRange
{
    int From = 0;
    int To = 0;

    int Direction() const { return From < To ? 1 : -1; }
};

/// The items of a list such as "1-5, Variable2, intro.shw", with the variables put in and the
/// blanks taken out. An empty list has one empty item.
QStringList ListItemsOf(const QString &list, const MacroValues &values);

/// Whether an item names numbers rather than a statement or a file.
bool NamesNumbers(const QString &item);

/// The numbers of an item. An open or zero start is 1; an open or zero end is the last number.
NumberRange RangeOf(const QString &item, int numberCount);

} // namespace vantrell
