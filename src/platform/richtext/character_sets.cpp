#include "platform/richtext/character_sets.h"

#include "base/code_page.h"

#include <utility>

namespace vantrell {

namespace {

constexpr std::pair<int, int> CharacterSets[] = {
    {0, WesternCodePage},
    {77, MacintoshCodePage},
    {128, 932},
    {129, 949},
    {134, 936},
    {136, 950},
    {161, 1253},
    {162, 1254},
    {163, 1258},
    {177, 1255},
    {178, 1256},
    {186, 1257},
    {204, 1251},
    {222, 874},
    {238, 1250},
    {254, DosCodePage},
    {255, DosWesternCodePage},
};

QChar GreekOrMathematicalSign(uchar code)
{
    constexpr QStringView From32 = u" !∀#∃%&∋()∗+,−./0123456789:;<=>?"
                                   u"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_"
                                   u"‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}∼ ";
    constexpr QStringView From160 = u"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…⏐⎯↵"
                                    u"ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓"
                                    u"◊⟨®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪ ⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭ ";
    static_assert(From32.size() == 96 && From160.size() == 96);
    if (code >= 160)
        return From160[code - 160];
    return code < 128 ? From32[code - 32] : QChar(' ');
}

// These fonts mostly supply the marks of lists, so a bullet stands in for their rarer signs.
QChar Dingbat(uchar code)
{
    constexpr QLatin1StringView Codes(
        " \"(*FJLlnopqruv\xA7\xA8\xAB\xD8\xDF\xE0\xE8\xF0\xFB\xFC\xFD\xFE");
    constexpr QStringView Signs = u" ✂☎✉☞☺☹●■□□❑❒◆❖▪◻★➢←→➔⇨✗✓☒☑";
    static_assert(Codes.size() == Signs.size());
    const qsizetype index = Codes.indexOf(QChar(code));
    return index < 0 ? QChar(u'•') : Signs[index];
}

bool IsDingbatFont(const QString &fontName)
{
    return fontName.contains("dings", Qt::CaseInsensitive)
           || fontName.contains("dingbats", Qt::CaseInsensitive);
}

} // namespace

std::optional<int> CodePageOfCharacterSet(int characterSet)
{
    for (const auto &[set, codePage] : CharacterSets) {
        if (set == characterSet)
            return codePage;
    }
    return std::nullopt;
}

bool IsSymbolFont(const QString &fontName)
{
    return fontName.compare("Symbol", Qt::CaseInsensitive) == 0 || IsDingbatFont(fontName);
}

QString DecodeSymbols(const QByteArray &codes, const QString &fontName)
{
    const auto signOf = IsDingbatFont(fontName) ? Dingbat : GreekOrMathematicalSign;
    QString text;
    for (const uchar code : codes)
        text += code < ' ' ? QChar(code) : signOf(code);
    return text;
}

} // namespace vantrell
