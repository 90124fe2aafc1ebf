#pragma once

#include <QString>
#include <QStringDecoder>

#include <utility>

namespace vantrell {

inline constexpr int DosCodePage = 437;
inline constexpr int DosWesternCodePage = 850;
inline constexpr int WesternCodePage = 1252;
inline constexpr int MacintoshCodePage = 10000;
inline constexpr int Utf8CodePage = 65001;

/// Decodes the 8-bit text of a DOS, Windows or Macintosh code page. Invalid for an unknown one.
inline QStringDecoder DecoderOfCodePage(int number)
{
    constexpr std::pair<int, const char *> Names[] = {
        {367, "windows-1252"},
        {874, "windows-874"},
        {936, "GBK"},
        {949, "windows-949"},
        {950, "windows-950"},
        {1200, "windows-1252"},
        {MacintoshCodePage, "macintosh"},
        {10006, "x-mac-greek"},
        {10007, "x-mac-cyrillic"},
        {10029, "x-mac-ce"},
        {32768, "macintosh"},
        {32769, "windows-1252"},
        {Utf8CodePage, "UTF-8"},
    };
    QByteArray name = "cp" + QByteArray::number(number);
    for (const auto &[known, otherName] : Names) {
        if (known == number)
            name = otherName;
    }
    return QStringDecoder(name.constData(), QStringDecoder::Flag::Stateless);
}

/// An unknown code page counts as the Western one.
inline QString DecodeCodePage(QByteArrayView bytes, int number)
{
    QStringDecoder decoder = DecoderOfCodePage(number);
    if (decoder.isValid())
        return decoder(bytes);
    return number == WesternCodePage ? QString::fromLatin1(bytes)
                                     : DecodeCodePage(bytes, WesternCodePage);
}

} // namespace vantrell
