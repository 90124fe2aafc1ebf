#include "core/gradient.h"

#include "core/number_text.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/windows.h"

#include <QPainter>

#include <algorithm>

namespace vantrell {

void PaintGradient(QPainter &painter, FadeFlags flags, int screenHeight)
{
    if (!flags.Any() || screenHeight <= 0)
        return;
    const int step = std::max(1, int(RoundHalfEven(screenHeight / 64.0 + 0.5)));
    for (int y = 0; y <= screenHeight; y += step) {
        const int light = std::max(0, 240 - 245 * y / screenHeight);
        const QColor color(flags.Red ? light : 0, flags.Green ? light : 0, flags.Blue ? light : 0);
        painter.fillRect(0, y - 2, painter.window().width(), step + 5, color);
    }
}

void PaintGradient(QPainter &painter, FadeFlags flags)
{
    PaintGradient(painter, flags, ToPixels(ScreenRectangle().height()));
}

} // namespace vantrell
