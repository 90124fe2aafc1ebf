#pragma once

#include <QEvent>
#include <QKeyCombination>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>

namespace vantrell {

/// Turns gestures into the single events that a window system would send, so that modal boxes,
/// popup menus, grabs and shortcuts all have their say. Points are global.
class Hands
{
public:
    void Click(QWidget &window, QPoint point, Qt::MouseButton button, int times = 1);
    void Drag(QWidget &window, QPoint from, QPoint to, Qt::MouseButton button);
    void Press(QKeyCombination key, const QString &text = {});
    void Type(const QString &text);
    /// Lines up anything else, which is dropped if the window has gone by then.
    void With(QWidget &window, const std::function<void(QWidget &)> &act);
    void Activate(QWidget &window);
    /// As with the close box, which a window can tell from a call of close().
    void Close(QWidget &window);

    bool AreBusy() const { return !m_events.empty(); }
    /// May take as long as a modal box or a show, and may be called again meanwhile.
    void SendNext();

private:
    void Mouse(QWidget &window, QEvent::Type type, QPoint point, Qt::MouseButton button);

    std::deque<std::function<void()>> m_events;
    Qt::MouseButtons m_buttons;
    int m_clock = 0;
};

} // namespace vantrell
