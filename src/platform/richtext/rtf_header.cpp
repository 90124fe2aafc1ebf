#include "platform/richtext/rtf_header.h"

#include "platform/richtext/rtf_tokenizer.h"
#include "platform/richtext/rtf_words.h"

#include <utility>

namespace vantrell {

namespace {

constexpr RtfWord<int> DocumentCodePages[] = {
    {"mac", MacintoshCodePage}, {"pc", DosCodePage}, {"pca", DosWesternCodePage}};

constexpr RtfWord<QFont::StyleHint> FontFamilies[] = {{"froman", QFont::Serif},
                                                      {"fswiss", QFont::SansSerif},
                                                      {"fmodern", QFont::Monospace},
                                                      {"fscript", QFont::Cursive},
                                                      {"fdecor", QFont::Fantasy}};

constexpr RtfWord<void (QColor::*)(int)> ColorChannels[] = {
    {"red", &QColor::setRed}, {"green", &QColor::setGreen}, {"blue", &QColor::setBlue}};

void Describe(RtfFont &font, const RtfToken &control)
{
    if (const auto family = MeaningOf(control.Word, FontFamilies))
        font.Family = *family;
    else if (control.Word == "fcharset")
        font.CodePage = CodePageOfCharacterSet(control.Number());
    else if (control.Word == "cpg")
        font.CodePage = control.Number();
}

} // namespace

void RtfHeader::Apply(const RtfToken &control)
{
    if (const auto codePage = MeaningOf(control.Word, DocumentCodePages))
        m_codePage = *codePage;
    else if (control.Word == "ansicpg")
        m_codePage = control.Number();
    else if (control.Word == "deff")
        m_defaultFont = control.Number();
    else if (control.Word == "deftab" && control.Number() > 0)
        m_defaultTabWidth = control.Number();
}

void RtfHeader::ReadFontTable(RtfTokenizer &tokens)
{
    QHash<int, QByteArray> names;
    int number = 0;
    const int depth = tokens.Depth();
    while (const auto token = tokens.NextWithin(depth)) {
        if (token->Word == "*")
            tokens.SkipGroup();
        else if (token->Word == "f")
            number = token->Number();
        else if (token->Kind == RtfToken::Type::Control)
            Describe(m_fonts[number], *token);
        else
            names[number] += token->Bytes;
    }
    for (auto name = names.cbegin(); name != names.cend(); ++name) {
        RtfFont &font = m_fonts[name.key()];
        const QString entry = DecodeCodePage(*name, font.CodePage.value_or(m_codePage));
        font.Name = entry.section(';', 0, 0).trimmed();
    }
}

void RtfHeader::ReadColorTable(RtfTokenizer &tokens)
{
    m_colors.clear();
    QColor color;
    const int depth = tokens.Depth();
    while (const auto token = tokens.NextWithin(depth)) {
        if (const auto setChannel = MeaningOf(token->Word, ColorChannels))
            (color.**setChannel)(std::clamp(token->Number(), 0, 255));
        for (qsizetype ends = token->Bytes.count(';'); ends > 0; --ends)
            m_colors.append(color.isValid() ? QBrush(std::exchange(color, {})) : QBrush());
    }
}

RtfFont RtfHeader::Font(std::optional<int> number) const
{
    return m_fonts.value(number.value_or(m_defaultFont));
}

QString RtfHeader::Decode(const QByteArray &bytes, const RtfFont &font) const
{
    return IsSymbolFont(font.Name) ? DecodeSymbols(bytes, font.Name)
                                   : DecodeCodePage(bytes, font.CodePage.value_or(m_codePage));
}

} // namespace vantrell
