#include "platform/desktop/controls.h"

#include "platform/desktop/deferred_icon.h"
#include "platform/desktop/files.h"
#include "platform/desktop/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>

namespace vantrell {

namespace {

class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *result) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return false;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    QIcon standardIcon(StandardPixmap picture, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        // Every menu bar makes an extension button, which shows only when the menus do not fit.
        // Loading its picture would look through every picture format there is.
        if (picture == SP_ToolBarHorizontalExtensionButton
            || picture == SP_ToolBarVerticalExtensionButton) {
            return DeferredIcon([base = QPointer(baseStyle()), picture] {
                return base ? base->standardIcon(picture) : QIcon();
            });
        }
        return QProxyStyle::standardIcon(picture, option, widget);
    }
};

} // namespace

void UseProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
    QFont font("Arial");
    font.setPointSizeF(9.75);
    QApplication::setFont(font);
}

QString IndexedName(const QString &name, int index)
{
    return name + '(' + QString::number(index) + ')';
}

void PlaceControl(QWidget &window, QWidget *control, const QRect &twips)
{
    control->setParent(&window);
    control->setGeometry(ToPixels(twips));
}

QLabel *MakeLabel(const QString &name, const QString &text)
{
    auto *label = MakeNamed<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(WithLf(text));
    return label;
}

QPushButton *MakeButton(const QString &name, const QString &caption, std::function<void()> click)
{
    auto *button = MakeNamed<QPushButton>(name, caption);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, std::move(click));
    return button;
}

ScopedPointerShape::ScopedPointerShape(Qt::CursorShape shape)
{
    QGuiApplication::setOverrideCursor(shape);
}

ScopedPointerShape::~ScopedPointerShape()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace vantrell
