#pragma once

#include <QString>

#include <optional>

namespace vantrell {

/// The number at the start of a text, or 0: decimal with sign, fraction and exponent, or "&H"
/// hexadecimal, or "&O" octal. Blanks, tabs and line feeds are skipped wherever they stand.
double NumericValue(QStringView text);

/// The number of a text that is nothing but a number.
std::optional<double> StrictNumericValue(QStringView text);

/// "True" or "False" in any letter case, or a number, of which only 0 is false.
std::optional<bool> TruthValue(QStringView text);

/// The nearest whole number; a half goes to the even neighbour.
double RoundHalfEven(double value);

/// Rounds like RoundHalfEven(); nothing when the result is outside -32768..32767.
std::optional<int> ToInt16(double value);

/// Like ToInt16(), but answers the nearest value that fits.
int ClampToInt16(double value);

/// Plain decimal text with at most 15 significant digits.
QString NumberText(double value);

} // namespace vantrell
