#pragma once

#include <QString>

namespace vantrell {

/// The folder of the example show, from which the playground takes its media.
QString TourFolder();

/// Empties the folder and fills it with the tour and with all.shw, a restless show of every kind
/// of number. Also puts something on the clipboard.
void LayOutPlayground(const QString &folder);

} // namespace vantrell
