#pragma once

#include <QIcon>

namespace vantrell {

/// An icon of an SVG drawing, which is read when the icon is first painted and then drawn once
/// for each size; the style makes the other modes from that. Qt's own reads the drawing twice,
/// the first time as soon as the icon is made, and draws it again for every mode.
QIcon DrawingIcon(const QString &path);

} // namespace vantrell
