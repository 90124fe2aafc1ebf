#pragma once

#include "wizards/numbering/link_choosers.h"

class QMenuBar;
class QToolBar;

namespace vantrell {

/// The menus of the Numbering Wizard. Each item hands its chooser to `choose`.
QMenuBar *MakeLinkMenus(const std::function<void(const LinkChooser &)> &choose);

/// The tool bar, whose buttons stand for items of those menus.
QToolBar *MakeLinkToolBar(const QMenuBar &menus);

} // namespace vantrell
