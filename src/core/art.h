#pragma once

#include <QIcon>
#include <QPixmap>

#include <functional>

class QLabel;
class QToolButton;

// The program's own drawings, named by their path in resources/ without the ending:
// "toolbar/open".

namespace vantrell {

QIcon ArtIcon(const QString &name);

/// The drawing at its own size, sharp on the current screen.
QPixmap ArtPicture(const QString &name);

/// Gives every window the program's paper as its background, over the desktop's own colour.
void UsePaperBackground();

/// A label that shows a drawing.
QLabel *MakeArtLabel(const QString &name, const QString &art);

/// A small button that shows a drawing and leaves the focus where it is.
QToolButton *MakeArtButton(const QString &name, const QString &art, const QString &toolTip,
                           std::function<void()> click);

} // namespace vantrell
