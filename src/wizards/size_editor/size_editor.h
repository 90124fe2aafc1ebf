#pragma once

#include <QRect>
#include <QString>

#include <optional>

namespace vantrell {

/// Lets the user place and size a number's rectangle on the show screen, which is shown at half
/// scale. All is twips; `link` is the picture whose size "Original size" takes. Empty when
/// cancelled; otherwise every value fits 16 bits.
std::optional<QRect> AskRectangle(const QRect &rectangle, const QString &link, QSize canvas,
                                  QSize innerCanvas);

} // namespace vantrell
