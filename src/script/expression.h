#pragma once

#include "script/macro_values.h"

#include <functional>

namespace vantrell {

/// Hears of a mistake in an expression.
using MistakeHandler = std::function<void(const QString &message)>;

/// Computes numbers and variables joined by + - * / ^ and parentheses. * / ^ share one level and
/// go from left to right. The result is a text, as is each partial result, with 15 significant
/// digits; a part with a mistake gives a text that reads as 0.
/// Throws Failure for an overflow or a power without a real value.
QString EvaluateExpression(const QString &expression, const MacroValues &values,
                           const MistakeHandler &onMistake);

} // namespace vantrell
