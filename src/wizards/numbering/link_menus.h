#pragma once

#include "wizards/numbering/link_choosers.h"

class QMenuBar;

namespace vantrell {

/// The menus of the Numbering Wizard. Each item hands its chooser to `choose`.
QMenuBar *MakeLinkMenus(const std::function<void(const LinkChooser &)> &choose);

} // namespace vantrell
