#pragma once

#include <QRect>

// The canvas window's rectangle in twips is all that outlives a run of the program.
namespace vantrell {

/// The whole screen when no width is stored. A rectangle that the screen cannot show is brought
/// onto it.
QRect ReadCanvasRectangle(const QString &settingsFile);

void WriteCanvasRectangle(const QRect &rectangle, const QString &settingsFile);

} // namespace vantrell
