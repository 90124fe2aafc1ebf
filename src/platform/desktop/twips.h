#pragma once

#include <QRect>

namespace vantrell {

/// Stored positions and sizes are twips; only drawing rounds them to device-independent pixels.
inline constexpr int TwipsPerPixel = 15;

constexpr int ToPixels(double twips)
{
    return qRound(twips / TwipsPerPixel);
}

constexpr QPoint ToPixels(QPoint twips)
{
    return {ToPixels(twips.x()), ToPixels(twips.y())};
}

constexpr QSize ToPixels(QSize twips)
{
    return {ToPixels(twips.width()), ToPixels(twips.height())};
}

constexpr QRect ToPixels(const QRect &twips)
{
    return {ToPixels(twips.topLeft()), ToPixels(twips.size())};
}

constexpr int ToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

constexpr QPoint ToTwips(QPoint pixels)
{
    return pixels * TwipsPerPixel;
}

constexpr QSize ToTwips(QSize pixels)
{
    return {ToTwips(pixels.width()), ToTwips(pixels.height())};
}

constexpr QRect ToTwips(const QRect &pixels)
{
    return {ToTwips(pixels.topLeft()), ToTwips(pixels.size())};
}

} // namespace vantrell
