#pragma once

#include <QString>

#include <optional>

namespace vantrell {

/// The code page of a font's character set; none when the set leaves that to the document.
std::optional<int> CodePageOfCharacterSet(int characterSet);

/// Whether a font keeps signs in the places of letters, so that text in it needs DecodeSymbols().
bool IsSymbolFont(const QString &fontName);

/// The characters that such a font shows for these codes, which any font can then draw.
QString DecodeSymbols(const QByteArray &codes, const QString &fontName);

} // namespace vantrell
