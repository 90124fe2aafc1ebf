#pragma once

#include <QString>

#include <optional>

namespace vantrell {

inline constexpr int WesternCodePage = 1252;
inline constexpr int MacintoshCodePage = 10000;

/// The code page of a font's character set; none when the set leaves that to the document.
std::optional<int> CodePageOfCharacterSet(int characterSet);

/// Decodes 8-bit text. An unknown code page counts as the Western one.
QString DecodeCodePage(const QByteArray &bytes, int codePage);

/// Whether a font keeps signs in the places of letters, so that text in it needs DecodeSymbols().
bool IsSymbolFont(const QString &fontName);

/// The characters that such a font shows for these codes, which any font can then draw.
QString DecodeSymbols(const QByteArray &codes, const QString &fontName);

} // namespace vantrell
