#include "platform/desktop/windows.h"

#include "platform/desktop/twips.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace vantrell {

namespace {

QWindow *NativeWindow(QWidget &window)
{
    window.winId();
    return window.windowHandle();
}

QRect PlaceOnScreen(QSize size, int partsDown)
{
    const QRect screen = ScreenRectangle();
    const QSize free = screen.size() - size;
    return {screen.topLeft() + QPoint(free.width() / 2, free.height() / partsDown), size};
}

} // namespace

QRect ScreenRectangle()
{
    return ToTwips(QGuiApplication::primaryScreen()->geometry());
}

QRect CenteredOnScreen(QSize size)
{
    return PlaceOnScreen(size, 2);
}

QRect ThirdWayDownScreen(QSize size)
{
    return PlaceOnScreen(size, 3);
}

void SetOwner(QWidget &window, QWidget *owner)
{
    NativeWindow(window)->setTransientParent(owner ? NativeWindow(*owner) : nullptr);
}

void FixClientSize(QWidget &window, QSize size)
{
    window.ensurePolished();
    QSize pixels = ToPixels(size).expandedTo(window.minimumSizeHint());
    if (window.hasHeightForWidth())
        pixels = pixels.expandedTo({0, window.layout()->minimumHeightForWidth(pixels.width())});
    window.setFixedSize(pixels);
}

} // namespace vantrell
