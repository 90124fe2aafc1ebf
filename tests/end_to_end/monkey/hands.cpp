#include "end_to_end/monkey/hands.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

// QTest's own functions go on to process events, which would pile each gesture on the one before.
// The two that they are built on only deliver.

namespace vantrell {

void Hands::Click(QWidget &window, QPoint point, Qt::MouseButton button, int times)
{
    m_clock += 2 * QApplication::doubleClickInterval();
    Mouse(window, QEvent::MouseMove, point, Qt::NoButton);
    for (int i = 0; i < times; ++i) {
        Mouse(window, QEvent::MouseButtonPress, point, button);
        Mouse(window, QEvent::MouseButtonRelease, point, button);
    }
}

void Hands::Drag(QWidget &window, QPoint from, QPoint to, Qt::MouseButton button)
{
    Click(window, from, button, 0);
    Mouse(window, QEvent::MouseButtonPress, from, button);
    Mouse(window, QEvent::MouseMove, (from + to) / 2, Qt::NoButton);
    Mouse(window, QEvent::MouseMove, to, Qt::NoButton);
    Mouse(window, QEvent::MouseButtonRelease, to, button);
}

void Hands::Press(QKeyCombination key, const QString &text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        m_events.emplace_back([=] {
            const QWidget *popup = QApplication::activePopupWidget();
            if (QWindow *window = popup ? popup->windowHandle() : QGuiApplication::focusWindow())
                qt_handleKeyEvent(window, type, key.key(), key.keyboardModifiers(), text);
        });
    }
}

void Hands::Type(const QString &text)
{
    for (const QChar character : text)
        Press(character == '\r' ? Qt::Key_Return : Qt::Key(character.toUpper().unicode()),
              character);
}

void Hands::With(QWidget &window, const std::function<void(QWidget &)> &act)
{
    m_events.emplace_back([act, target = QPointer(&window)] {
        if (target && target->isVisible())
            act(*target);
    });
}

void Hands::Activate(QWidget &window)
{
    if (window.windowType() == Qt::Popup || window.windowHandle() == QGuiApplication::focusWindow())
        return;
    With(window, [](QWidget &target) { target.windowHandle()->requestActivate(); });
}

void Hands::Close(QWidget &window)
{
    With(window, [](QWidget &target) {
        QCloseEvent event;
        QApplication::sendEvent(target.windowHandle(), &event);
    });
}

void Hands::SendNext()
{
    const std::function<void()> send = std::move(m_events.front());
    m_events.pop_front();
    send();
}

void Hands::Mouse(QWidget &window, QEvent::Type type, QPoint point, Qt::MouseButton button)
{
    m_buttons ^= button;
    m_events.emplace_back([=, target = QPointer(&window), buttons = m_buttons, time = ++m_clock] {
        // The window system still reports a release when the pressed window has gone.
        QWidget *receiver =
            target && target->isVisible() ? target.data() : QApplication::topLevelAt(point);
        if (const QWidget *grabber = QWidget::mouseGrabber())
            receiver = grabber->window();
        if (receiver) {
            qt_handleMouseEvent(receiver->windowHandle(), receiver->mapFromGlobal(point), point,
                                buttons, button, type, {}, time);
        }
    });
}

} // namespace vantrell
