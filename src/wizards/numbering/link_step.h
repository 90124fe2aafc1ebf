#pragma once

class QMenuBar;
class QToolBar;
class QWidget;

namespace vantrell {

/// The Numbering Wizard's tool bar, whose buttons stand for items of its menus.
QToolBar *MakeLinkToolBar(const QMenuBar &menus);

/// What step 1 shows: that tool bar above a welcome.
QWidget *MakeLinkStep(QToolBar *toolBar);

} // namespace vantrell
