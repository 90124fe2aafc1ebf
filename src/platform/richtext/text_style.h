#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QTextCharFormat;
class QTextCursor;

namespace vantrell {

/// How text looks. An empty field is "mixed" when a style is read, and "as it is" when one is set.
struct TextStyle
{
    std::optional<bool> Italic;
    std::optional<bool> Bold;
    std::optional<bool> Strikethru;
    std::optional<bool> Underline;
    std::optional<QString> FontName; ///< as it was given, installed or not
    std::optional<double> FontSize;  ///< in points; only a size above 0 can be set
    std::optional<QColor> Color;

    bool operator==(const TextStyle &) const = default;
};

/// What the selected characters have in common; with none selected, what typing would produce.
TextStyle StyleAt(const QTextCursor &cursor);

/// A format that holds just the fields that the style has.
QTextCharFormat FormatOf(const TextStyle &style);

} // namespace vantrell
