#pragma once

#include <QIcon>

namespace vantrell {

/// An icon of an SVG drawing, which is read when the icon is first painted and then drawn once
/// for each size and mode. Qt's own reads the drawing twice, the first time as soon as the icon
/// is made.
QIcon DrawingIcon(const QString &path);

} // namespace vantrell
