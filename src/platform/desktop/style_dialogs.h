#pragma once

#include <QColor>
#include <QFont>

#include <optional>

namespace vantrell {

struct FontChoice
{
    QFont Font;
    QColor Color;
};

/// Empty when cancelled.
std::optional<QColor> AskColor(const QColor &initial);

/// Asks for a font with its effects and its colour. Empty when cancelled. A family that
/// is not installed keeps its name unless the user chooses another.
std::optional<FontChoice> AskFont(const FontChoice &initial);

} // namespace vantrell
