#include "end_to_end/monkey/targets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace vantrell {

namespace {

template <typename Menu>
QList<QRect> ItemsOf(const Menu &menu)
{
    QList<QRect> items;
    for (QAction *action : menu.actions()) {
        if (action->isVisible() && !action->isSeparator())
            items.append(menu.actionGeometry(action));
    }
    return items;
}

QList<QRect> PartsOf(const QWidget &widget)
{
    if (const auto *menu = qobject_cast<const QMenu *>(&widget))
        return ItemsOf(*menu);
    if (const auto *bar = qobject_cast<const QMenuBar *>(&widget))
        return ItemsOf(*bar);
    const QRect seen = widget.visibleRegion().boundingRect();
    // Buttons count thrice, so that boxes get answered and wizards finished.
    if (qobject_cast<const QAbstractButton *>(&widget) && !seen.isEmpty())
        return {seen, seen, seen};
    const bool isMereContainer = widget.layout() && !widget.isWindow();
    return seen.isEmpty() || isMereContainer ? QList<QRect>() : QList{seen};
}

} // namespace

QList<QWidget *> OpenWindows()
{
    QList<QWidget *> windows = QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget *window) {
        return !window->isVisible() || window->windowType() == Qt::ToolTip;
    });
    std::sort(windows.begin(), windows.end(),
              [](const QWidget *a, const QWidget *b) { return NameOf(*a) < NameOf(*b); });
    return windows;
}

QWidget *BlockingWindow()
{
    QWidget *popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::activeModalWidget();
}

QList<QRect> TargetsIn(const QWidget &window)
{
    QList<QRect> targets;
    for (const QWidget *widget : window.findChildren<const QWidget *>() + QList{&window}) {
        if (!widget->isVisible() || widget->window() != &window)
            continue;
        for (const QRect &part : PartsOf(*widget))
            targets.append(part.translated(widget->mapToGlobal(QPoint())));
    }
    return targets;
}

QString NameOf(const QWidget &widget)
{
    return widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
}

} // namespace vantrell
