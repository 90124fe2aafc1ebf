#include "platform/richtext/rtf_character_style.h"

#include "platform/richtext/rtf_header.h"
#include "platform/richtext/rtf_tokenizer.h"
#include "platform/richtext/rtf_words.h"

namespace vantrell {

namespace {

// A larger size counts as damage.
constexpr int LargestHalfPoints = 1000;

/// A property of a format, and its value while a switch is on.
struct Switch
{
    QTextFormat::Property Property;
    int Value;
};

constexpr RtfWord<Switch> Switches[] = {
    {"b", {QTextFormat::FontWeight, QFont::Bold}},
    {"caps", {QTextFormat::FontCapitalization, QFont::AllUppercase}},
    {"scaps", {QTextFormat::FontCapitalization, QFont::SmallCaps}},
    {"super", {QTextFormat::TextVerticalAlignment, QTextCharFormat::AlignSuperScript}},
    {"up", {QTextFormat::TextVerticalAlignment, QTextCharFormat::AlignSuperScript}},
    {"sub", {QTextFormat::TextVerticalAlignment, QTextCharFormat::AlignSubScript}},
    {"dn", {QTextFormat::TextVerticalAlignment, QTextCharFormat::AlignSubScript}},
    {"nosupersub", {QTextFormat::TextVerticalAlignment, QTextCharFormat::AlignNormal}},
};

constexpr std::string_view Underlines[] = {
    "ul",      "uld",  "uldash", "uldashd",  "uldashdd",   "uldb", "ulhwave",
    "ulldash", "ulth", "ulthd",  "ulthdash", "ululdbwave", "ulw",  "ulwave"};

void ApplySwitch(QTextCharFormat &format, const RtfToken &control)
{
    if (const auto meaning = MeaningOf(control.Word, Switches))
        format.setProperty(meaning->Property, control.IsOn() ? meaning->Value : QVariant());
    else if (control.Word == "i")
        format.setFontItalic(control.IsOn());
    else if (control.Word == "strike" || control.Word == "striked")
        format.setFontStrikeOut(control.IsOn());
    else if (IsAmong(control.Word, Underlines))
        format.setFontUnderline(control.IsOn());
    else if (control.Word == "ulnone")
        format.setFontUnderline(false);
}

// A format that holds an empty brush paints nothing, where one that holds none uses the default.
void SetBrush(QTextCharFormat &format, QTextFormat::Property property, const QBrush &brush)
{
    format.setProperty(property, brush.style() == Qt::NoBrush ? QVariant() : brush);
}

} // namespace

void RtfCharacterStyle::Apply(const RtfToken &control, const RtfHeader &header)
{
    if (control.Word == "plain")
        *this = {};
    else if (control.Word == "f")
        m_font = control.Number();
    else if (control.Word == "fs" && control.Number() > 0 && control.Number() <= LargestHalfPoints)
        m_halfPoints = control.Number();
    else if (control.Word == "v")
        m_hidden = control.IsOn();
    else if (control.Word == "deleted")
        m_deleted = control.IsOn();
    else if (control.Word == "cf")
        SetBrush(m_format, QTextFormat::ForegroundBrush, header.Color(control.Number()));
    else if (control.Word == "highlight" || control.Word == "chcbpat")
        SetBrush(m_format, QTextFormat::BackgroundBrush, header.Shading(control.Number()));
    else
        ApplySwitch(m_format, control);
}

RtfFont RtfCharacterStyle::Font(const RtfHeader &header) const
{
    return header.Font(m_font);
}

QTextCharFormat RtfCharacterStyle::Format(const RtfHeader &header) const
{
    QTextCharFormat format = m_format;
    format.setFontPointSize(m_halfPoints / 2.0);
    const RtfFont font = Font(header);
    if (!font.Name.isEmpty() && !IsSymbolFont(font.Name)) {
        format.setFontFamilies({font.Name});
        format.setFontStyleHint(font.Family);
    }
    return format;
}

} // namespace vantrell
