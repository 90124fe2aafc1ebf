#include "core/art.h"

#include "core/drawing.h"
#include "core/drawing_icon.h"
#include "platform/desktop/controls.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace vantrell {

namespace {

QString ResourceOf(const QString &name)
{
    return ":/art/" + name + ".svg";
}

} // namespace

QIcon ArtIcon(const QString &name)
{
    return DrawingIcon(ResourceOf(name));
}

QPixmap ArtPicture(const QString &name)
{
    Drawing drawing(ResourceOf(name));
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap picture = QPixmap::fromImage(drawing.At(drawing.Size() * ratio));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

void UsePaperBackground()
{
    QPalette palette = QApplication::palette();
    const QColor color = palette.color(QPalette::Window);
    const QPixmap grain = ArtPicture("paper");
    QPixmap tile = grain;
    tile.fill(color);
    QPainter(&tile).drawPixmap(0, 0, grain);
    palette.setBrush(QPalette::Window, QBrush(color, tile));
    QApplication::setPalette(palette);
}

QLabel *MakeArtLabel(const QString &name, const QString &art)
{
    auto *label = MakeNamed<QLabel>(name);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(ArtPicture(art));
    return label;
}

QToolButton *MakeArtButton(const QString &name, const QString &art, const QString &toolTip,
                           std::function<void()> click)
{
    auto *button = MakeNamed<QToolButton>(name);
    button->setIcon(ArtIcon(art));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button, &QToolButton::clicked, button, std::move(click));
    return button;
}

} // namespace vantrell
