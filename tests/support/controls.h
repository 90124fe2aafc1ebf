#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <stdexcept>

class QWidget;

namespace vantrell {

/// The control or menu item with this objectName. A test that asks for a missing one fails.
template <typename Control = QWidget>
Control &Find(const QObject &window, const QString &name)
{
    auto *control = window.findChild<Control *>(name);
    if (!control)
        throw std::logic_error("No control is named " + name.toStdString());
    return *control;
}

/// The visible window with this objectName, if there is one.
QWidget *VisibleWindow(const QString &name);

/// Presses a button or chooses a menu item, which must be enabled.
void Press(const QObject &window, const QString &name);

/// Lets events run until the condition holds. False after a time that no sound run takes.
[[nodiscard]] bool Eventually(const std::function<bool()> &condition);

} // namespace vantrell
