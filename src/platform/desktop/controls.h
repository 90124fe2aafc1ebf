#pragma once

#include <QString>

#include <functional>
#include <utility>

class QLabel;
class QPushButton;
class QRect;
class QWidget;

namespace vantrell {

/// Gives the application its look: Fusion, one font, and no icons on the standard buttons.
void UseProgramStyle();

/// Makes a control with the short id by which tests find it.
template <typename Control, typename... Arguments>
Control *MakeNamed(const QString &name, Arguments &&...arguments)
{
    auto *control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// The id of one of a row of controls: "Text3(37)".
QString IndexedName(const QString &name, int index);

/// Puts a control on a window, or on a part of one, at a place given in twips.
void PlaceControl(QWidget &window, QWidget *control, const QRect &twips);

/// A label that shows its text literally, with any kind of line break.
QLabel *MakeLabel(const QString &name, const QString &text);

/// A push button that Enter in some other control does not press.
QPushButton *MakeButton(const QString &name, const QString &caption, std::function<void()> click);

/// Shows a pointer over all windows for as long as it lives.
class ScopedPointerShape
{
public:
    explicit ScopedPointerShape(Qt::CursorShape shape);
    ~ScopedPointerShape();
    Q_DISABLE_COPY_MOVE(ScopedPointerShape)
};

} // namespace vantrell
