#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace vantrell {

/// In the order of their names.
QList<QWidget *> OpenWindows();

/// The popup menu or the modal box that keeps the input from all other windows, if there is one.
QWidget *BlockingWindow();

/// The controls and menu items that can be seen in a window, as global rectangles.
QList<QRect> TargetsIn(const QWidget &window);

/// The objectName, or else the class.
QString NameOf(const QWidget &widget);

} // namespace vantrell
