#pragma once

#include <QAbstractNativeEventFilter>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QString>

#include <functional>
#include <optional>

// What Qt does not offer of X11 and its window manager. On any other platform the questions get
// empty answers and the requests do nothing.
namespace vantrell::x11 {

using WindowId = quint32;

struct TitledWindow
{
    WindowId Id = 0;
    QString Title;
    bool Managed = false; ///< a program's top-level window, which can be activated
};

bool IsInUse();

/// An owner of 0 takes the hint away.
void SetTransientFor(WindowId window, WindowId owner);

/// Names a window to the window manager, even with an empty title, which Qt would replace by the
/// program's name.
void SetTitle(WindowId window, const QString &title);

/// Lets a window share the screen's colour map where its visual allows. Qt gives each window a
/// colour map of its own, and then screenshots and screen recorders, which read the screen through
/// the root window, find black wherever such a window lies over another.
void UseScreenColormap(WindowId window);

/// Has the server keep a window black, for a program that will never paint it.
void KeepBlack(WindowId window);

/// Has the server fill a window with a picture wherever the program has not painted it, from the
/// moment that the window appears. An empty picture leaves that to the program again.
void ShowUntilPainted(WindowId window, const QImage &picture);

/// Asks for a frame that has neither a minimise nor a maximise box, with a close box only if
/// `closable` and edges to resize it by only if `sizable`. Window managers read this as the window
/// is mapped.
void DeclareFixedFrame(WindowId window, bool closable, bool sizable);

/// The frame that a window has, or will get once it is shown, in device pixels.
std::optional<QMargins> FrameExtents(WindowId window);

/// Has the window manager work out a window's frame, unless it has done so already, without
/// waiting for the answer.
void AskFrameExtents(WindowId window);

/// Whether the window manager tells each window that it frames what the frame adds to it.
bool TellsFrameExtents();

/// Calls back, with the server's time of it, whenever a property of a window changes, for as long
/// as it lives. The window manager sets "_NET_FRAME_EXTENTS" whenever it tells a window its frame.
class PropertyWatch : public QAbstractNativeEventFilter
{
public:
    PropertyWatch(WindowId window, const char *property, std::function<void(quint32)> changed);
    ~PropertyWatch() override;
    PropertyWatch(const PropertyWatch &) = delete;
    PropertyWatch &operator=(const PropertyWatch &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    WindowId m_window;
    quint32 m_property;
    std::function<void(quint32)> m_changed;
};

/// The windows that the window manager keeps, from the bottom of its stack to the top; empty
/// without one.
QList<WindowId> StackedWindows();

/// The windows of all programs from the top down, each after its own descendants.
QList<TitledWindow> TitledWindows();

/// Asks the window manager to restore a window, raise it and give it the focus.
void Activate(WindowId window);

/// The window's property that AskForTime() changes.
inline constexpr char TimeProperty[] = "_VANTRELL_TIME";

/// Has the server say what time it is, the one way that X offers: as the time of a change of the
/// window's TimeProperty, which a PropertyWatch hears of.
void AskForTime(WindowId window);

/// Asks the window manager, as a program, to give a window the focus for a user's action of that
/// time.
void RequestActivation(WindowId window, quint32 time);

/// If one of our windows has the focus, tells Qt so once more.
void RepeatFocusIn();

} // namespace vantrell::x11
