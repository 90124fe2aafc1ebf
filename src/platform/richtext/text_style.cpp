#include "platform/richtext/text_style.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace vantrell {

namespace {

TextStyle StyleOf(const QTextCharFormat &format, const QFont &defaultFont)
{
    const QFont font = format.font().resolve(defaultFont);
    return {.Italic = font.italic(),
            .Bold = font.bold(),
            .Strikethru = font.strikeOut(),
            .Underline = font.underline(),
            .FontName = format.fontFamilies().toStringList().value(0, defaultFont.family()),
            .FontSize = font.pointSizeF(),
            .Color = format.foreground().color()};
}

template <typename Value>
std::optional<Value> Common(const std::optional<Value> &one, const std::optional<Value> &other)
{
    return one == other ? one : std::nullopt;
}

TextStyle Common(const TextStyle &one, const TextStyle &other)
{
    return {.Italic = Common(one.Italic, other.Italic),
            .Bold = Common(one.Bold, other.Bold),
            .Strikethru = Common(one.Strikethru, other.Strikethru),
            .Underline = Common(one.Underline, other.Underline),
            .FontName = Common(one.FontName, other.FontName),
            .FontSize = Common(one.FontSize, other.FontSize),
            .Color = Common(one.Color, other.Color)};
}

QList<QTextCharFormat> SelectedFormats(const QTextCursor &cursor)
{
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QList<QTextCharFormat> formats;
    for (QTextBlock block = cursor.document()->findBlock(start);
         block.isValid() && block.position() < end; block = block.next()) {
        for (const QTextLayout::FormatRange &range : block.textFormats()) {
            const int position = block.position() + range.start;
            if (position < end && position + range.length > start)
                formats.append(range.format);
        }
    }
    return formats;
}

} // namespace

TextStyle StyleAt(const QTextCursor &cursor)
{
    const QFont defaultFont = cursor.document()->defaultFont();
    const auto formats = cursor.hasSelection() ? SelectedFormats(cursor) : QList<QTextCharFormat>();
    TextStyle style = StyleOf(formats.value(0, cursor.charFormat()), defaultFont);
    for (const QTextCharFormat &format : formats)
        style = Common(style, StyleOf(format, defaultFont));
    return style;
}

QTextCharFormat FormatOf(const TextStyle &style)
{
    QTextCharFormat format;
    if (style.Italic)
        format.setFontItalic(*style.Italic);
    if (style.Bold)
        format.setFontWeight(*style.Bold ? QFont::Bold : QFont::Normal);
    if (style.Strikethru)
        format.setFontStrikeOut(*style.Strikethru);
    if (style.Underline)
        format.setFontUnderline(*style.Underline);
    if (style.FontName)
        format.setFontFamilies({*style.FontName});
    if (style.FontSize.value_or(0) > 0)
        format.setFontPointSize(*style.FontSize);
    if (style.Color)
        format.setForeground(*style.Color);
    return format;
}

} // namespace vantrell
