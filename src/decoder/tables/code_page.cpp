#include "decoder/tables/code_page.h"

#include "decoder/refusal.h"

#include <algorithm>

namespace vantrell::decoder {

namespace {

bool IsAscii(char byte)
{
    return quint8(byte) < 0x80;
}

// Counts the accented letters that continue a word, in the case that the word is written in.
int Plausibility(QByteArrayView bytes, int codePage)
{
    const QString text = CodePage(codePage).Decode(bytes);
    int count = 0;
    for (qsizetype i = 1; i + 1 < std::min(bytes.size(), text.size()); ++i) {
        if (IsAscii(bytes[i]) || !text[i].isLetter() || !text[i - 1].isLetter())
            continue;
        // Windows keeps its ellipsis, quotes and dashes here, and they follow words too.
        const bool mayBePunctuation = bytes[i] == '\x85' || (quint8(bytes[i]) & 0xF8) == 0x90;
        if (mayBePunctuation && !(IsAscii(bytes[i + 1]) && text[i + 1].isLetter()))
            continue;
        count += text[i].isLower() || text[i - 1].isUpper();
    }
    return count;
}

} // namespace

CodePage::CodePage(int number) : m_number(number), m_decoder(DecoderOfCodePage(number)) {}

CodePage CodePage::Guess(QByteArrayView text)
{
    if (std::all_of(text.begin(), text.end(), IsAscii))
        return CodePage(WesternCodePage);
    if (text.isValidUtf8())
        return CodePage(Utf8CodePage);
    const bool isDos = Plausibility(text, DosWesternCodePage) > Plausibility(text, WesternCodePage);
    return CodePage(isDos ? DosWesternCodePage : WesternCodePage);
}

QString CodePage::Decode(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), IsAscii))
        return QString::fromLatin1(bytes);
    if (!m_decoder.isValid())
        throw Refusal(QString("The database uses the unknown code page %1.").arg(m_number));
    m_decoder.resetState();
    return m_decoder(bytes);
}

} // namespace vantrell::decoder
