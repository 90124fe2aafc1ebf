#pragma once

#include <QRect>

class QWidget;

// Positions and sizes here are twips.

namespace vantrell {

QRect ScreenRectangle();

/// A rectangle of this size in the middle of the screen.
QRect CenteredOnScreen(QSize size);

/// A rectangle of this size, centred across the screen and a third of the way down.
QRect ThirdWayDownScreen(QSize size);

/// Keeps a window above another one without making it a child, which would share the owner's
/// lifetime and enabled state. No owner frees it again.
void SetOwner(QWidget &window, QWidget *owner);

/// Gives a window a fixed client size, grown where its layout needs more room.
void FixClientSize(QWidget &window, QSize size);

} // namespace vantrell
