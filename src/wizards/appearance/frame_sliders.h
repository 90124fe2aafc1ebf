#pragma once

#include "wizards/appearance/kind_frame.h"

namespace vantrell {

/// The speed slider and, beside the form, the list of effects.
void AddTransition(KindFrame &frame, const QString &sliderName,
                   const QString &listLabel = "Display format");
/// The volume slider, beside the form. `id` is the index in its objectName.
void AddVolume(KindFrame &frame, int id);

} // namespace vantrell
