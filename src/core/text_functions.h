#pragma once

#include <QString>

namespace vantrell {

/// The file name of a path as the program shows it: lower case with a capital first letter.
QString FileTitleOf(const QString &path);

/// Replaces every occurrence, letter case ignored. A match may begin inside the replacement
/// before it, from that one's second character on, but never lies wholly within it.
void ReplaceAll(QString &text, const QString &find, const QString &replacement);

/// The text without any CR or LF.
QString WithoutLineBreaks(QString text);

/// The text with a blank for each line break, as a list row or a caption shows it.
QString OnOneLine(const QString &text);

} // namespace vantrell
