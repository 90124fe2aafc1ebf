#pragma once

#include "decoder/refusal.h"
#include "decoder/tables/value.h"

// How a query turns one type into another. No value passed here is null, and what cannot be
// converted throws TypeMismatch().

namespace vantrell::decoder {

Refusal TypeMismatch();

/// True is -1, and a moment is its days.
double ToNumber(const Value &value);

/// Rounds half to even.
int ToInteger(const Value &value);

/// A text gives the month before the day, as in 12/31/1998, or the year first, or names the month.
Moment ToMoment(const Value &value);

/// Negative, zero or positive: in dictionary order, without regard to letter case.
int CompareTexts(QStringView a, QStringView b);

/// Like CompareTexts(). Beside a number or a moment, a text is taken for one.
int Compare(const Value &a, const Value &b);

} // namespace vantrell::decoder
