#pragma once

#include "wizards/number_settings.h"

#include <optional>

namespace vantrell {

// What a new number starts from. Nothing is taken over from a deleted or cancelled one.

inline constexpr QSize DefaultSize(4000, 4000);
inline constexpr int DefaultVolume = 50;

/// Arial, 8 points, blue.
TextPageRecord DefaultTextPage();

/// The Numbering Wizard's number for a link: a path or a pseudo file name.
NumberSettings WizardDefaults(const QString &link, QPoint position);

/// The number that Quick and Folder Numbering make of a file; nothing for a kind that they do not
/// take. A picture is asked for its size, and events may run meanwhile.
std::optional<NumberSettings> QuickDefaults(const QString &path, QPoint position, QSize canvas);

/// The size in twips for a picture or clip of so many pixels: its own, or, where that cannot be
/// stored, the largest of the same proportions that fits the canvas.
QSize StorableSize(QSize pixels, QSize canvas);

} // namespace vantrell
