#pragma once

#include <QString>

#include <array>

namespace vantrell {

/// The script variables VALUE0 to VALUE21, each a 16-bit integer.
using MacroValues = std::array<int, 22>;

/// Puts the variables' values in place of `word` followed by 20 down to 0, and of a bare `word`,
/// which is variable 0. Letter case is ignored. VALUE21 reads as VALUE2 and the digit 1.
QString SubstituteVariables(QString text, const MacroValues &values,
                            const QString &word = QStringLiteral("VALUE"));

} // namespace vantrell
