#pragma once

#include <QString>

namespace vantrell {

/// Shows the about box modally.
void ShowAboutBox(const QString &caption);

} // namespace vantrell
