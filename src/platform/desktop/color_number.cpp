#include "platform/desktop/color_number.h"

#include <cmath>

namespace vantrell {

std::optional<QColor> ColorFromNumber(double number)
{
    if (!(number >= 0 && number <= 0xFFFFFF))
        return std::nullopt;
    const auto bytes = int(std::nearbyint(number));
    return QColor(bytes & 0xFF, (bytes >> 8) & 0xFF, bytes >> 16);
}

int ColorNumberOf(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace vantrell
