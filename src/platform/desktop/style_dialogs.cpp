#include "platform/desktop/style_dialogs.h"

#include "platform/desktop/waiting.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>

namespace vantrell {

namespace {

QIcon SwatchOf(const QColor &color)
{
    QPixmap swatch(16, 16);
    swatch.fill(color);
    return swatch;
}

QFont WithFamily(QFont font, const QString &family)
{
    font.setFamilies({family});
    return font;
}

// Qt's font dialog has the effects but no colour.
void AddColorButton(QFontDialog &dialog, QColor &color)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QPushButton *button = buttons->addButton("&Color", QDialogButtonBox::ResetRole);
    button->setIcon(SwatchOf(color));
    QObject::connect(button, &QPushButton::clicked, button, [button, &color] {
        color = AskColor(color).value_or(color);
        button->setIcon(SwatchOf(color));
    });
}

} // namespace

std::optional<QColor> AskColor(const QColor &initial)
{
    QColorDialog dialog(initial);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (RunModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<FontChoice> AskFont(const FontChoice &initial)
{
    QColor color = initial.Color;
    QFontDialog dialog;
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // The dialog lists installed families only, so "Arial" starts on the one that stands in for it.
    const QString standIn = QFontInfo(initial.Font).family();
    dialog.setCurrentFont(WithFamily(initial.Font, standIn));
    const QString familyAtStart = dialog.currentFont().family();
    AddColorButton(dialog, color);
    if (RunModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QFont font = dialog.selectedFont();
    const bool keptFamily = font.family() == familyAtStart;
    return FontChoice{keptFamily ? WithFamily(font, initial.Font.family()) : font, color};
}

} // namespace vantrell
