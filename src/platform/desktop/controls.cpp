#include "platform/desktop/controls.h"

#include "platform/desktop/files.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace vantrell {

QString IndexedName(const QString &name, int index)
{
    return name + '(' + QString::number(index) + ')';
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
