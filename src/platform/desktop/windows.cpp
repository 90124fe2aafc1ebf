#include "platform/desktop/windows.h"

#include "platform/desktop/twips.h"
#include "platform/desktop/x11.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMouseEvent>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <ranges>
#include <utility>

namespace vantrell {

namespace {

// In twips: room for a caption bar's grip beside its buttons, and for a few lines below it.
constexpr QSize SmallestWindow(2400, 1500);

QWindow *NativeWindow(QWidget &window)
{
    window.winId();
    return window.windowHandle();
}

// Qt tells the window manager of an owner only for a dialog, and only as that is shown. The window
// manager in turn forgets an owner that was hidden, and may reject one that it has not yet put on
// the screen. This says it again whenever it is needed.
class OwnerHint : public QObject
{
public:
    static constexpr QLatin1StringView Name{"ownerHint"};

    OwnerHint(QWidget &window, QWidget &owner) : QObject(&window), m_window(window), m_owner(&owner)
    {
        setObjectName(Name);
        window.installEventFilter(this);
        owner.installEventFilter(this);
        NativeWindow(owner)->installEventFilter(this);
        Write();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Before the window is mapped too: a window manager that maps the owner with no word of
        // the window would stack the owner above it.
        if (event->type() == QEvent::Show || event->type() == QEvent::ShowToParent
            || event->type() == QEvent::HideToParent)
            Write();
        else if (event->type() == QEvent::Expose && m_owner)
            FollowExposure();
        return false;
    }

private:
    void FollowExposure()
    {
        const bool exposed = m_owner->windowHandle() && m_owner->windowHandle()->isExposed();
        if (!std::exchange(m_ownerExposed, exposed) && exposed)
            Write();
    }

    void Write() const
    {
        // While its owner is hidden the window stands alone, and so has a place in the task bar.
        const WId owner = m_owner && m_owner->isVisible() ? m_owner->internalWinId() : 0;
        if (m_window.isVisible())
            x11::SetTransientFor(m_window.internalWinId(), owner);
    }

    QWidget &m_window;
    QPointer<QWidget> m_owner;
    bool m_ownerExposed = false;
};

// Not left to the window manager, which after a very short click misses the release and keeps the
// window stuck to the pointer.
class WindowDrag : public QObject
{
public:
    WindowDrag(QWidget &window, QPoint pointer)
        : QObject(&window), m_window(window), m_grip(pointer - window.geometry().topLeft())
    {
        NativeWindow(window)->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() == Qt::NoButton) {
            watched->removeEventFilter(this);
            deleteLater();
            return false;
        }
        m_window.setGeometry({mouse->globalPosition().toPoint() - m_grip, m_window.size()});
        return true;
    }

private:
    QWidget &m_window;
    QPoint m_grip;
};

// The window manager reads the frame that a window asks for as it maps the window, and Qt may have
// made it a new one since it was shown last. Only the native window's showing comes after the
// widget's own, which may fix its size.
class FixedFrameHint : public QObject
{
public:
    FixedFrameHint(QWidget &window, CloseBox closeBox)
        : QObject(&window), m_window(window), m_closable(closeBox == CloseBox::Shown)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (watched == &m_window) {
            NativeWindow(m_window)->installEventFilter(this);
        } else {
            x11::DeclareFixedFrame(m_window.winId(), m_closable,
                                   m_window.minimumSize() != m_window.maximumSize());
        }
        return false;
    }

private:
    QWidget &m_window;
    bool m_closable;
};

class ColormapSetter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                   == QPlatformSurfaceEvent::SurfaceCreated) {
            if (auto *window = qobject_cast<QWindow *>(watched))
                x11::UseScreenColormap(window->winId());
        }
        return false;
    }
};

class ExposureWatch : public QObject
{
public:
    ExposureWatch(QWindow &window, std::function<void()> action)
        : QObject(&window), m_action(std::move(action))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            // After the event, so that the window's own requests go first.
            QTimer::singleShot(0, parent(), m_action);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

// Asks for the keyboard for the window that opened a box that has closed, at the server's time
// from after the closing. Meanwhile the window manager may have given it to a window of its own
// choice, which a request of an earlier time could not overrule: some pass over a dialog, as the
// opener may be, for the topmost window that has a place in the task bar.
class KeyboardReturn : public QObject
{
public:
    explicit KeyboardReturn(QWidget &opener)
        : QObject(&opener), m_opener(opener),
          m_answer(opener.winId(), x11::TimeProperty, [this](quint32 time) { Ask(time); })
    {
        x11::AskForTime(opener.winId());
    }

private:
    void Ask(quint32 time)
    {
        // A box that opened meanwhile keeps the keyboard.
        if (m_opener.isVisible() && !QApplication::activeModalWidget())
            x11::RequestActivation(m_opener.winId(), time);
        deleteLater();
    }

    QWidget &m_opener;
    x11::PropertyWatch m_answer;
};

// None while the window manager has yet to tell it.
std::optional<QMargins> MeasuredFrameMargins(QWidget &window)
{
    if (const auto extents = x11::FrameExtents(window.winId()))
        return *extents / window.devicePixelRatioF();
    // On X11 Qt works the frame out from the window manager's windows around the window, which
    // it has only on the screen, and from the size that Qt last heard of, which may be an old one.
    QWindow &native = *NativeWindow(window);
    if (!x11::IsInUse() || (native.isExposed() && !x11::TellsFrameExtents()))
        return native.frameMargins();
    return std::nullopt;
}

constexpr char FixedOuterSize[] = "vantrellFixedOuterSize";

struct Frame
{
    QMargins Margins;
    bool Measured = false; ///< otherwise the one that the window had last, or none
};

// A window manager takes the frame away from a window that is hidden or minimised, and gives it
// the same one back when it is shown again.
Frame CurrentFrame(QWidget &window)
{
    static constexpr char Remembered[] = "vantrellFrameMargins";
    const std::optional<QMargins> measured = MeasuredFrameMargins(window);
    if (measured && !measured->isNull()) {
        window.setProperty(Remembered, QVariant::fromValue(*measured));
        return {*measured, true};
    }
    return {window.property(Remembered).value<QMargins>(), measured.has_value()};
}

QMargins FrameMargins(QWidget &window)
{
    return CurrentFrame(window).Margins;
}

// A window manager that tells a frame only once it has put the window on the screen gets a
// placement reckoned with a frame that may not be the one that it gives. Once the window has its
// frame, the same place is asked for again with it.
class PlacementOnceFramed : public QObject
{
public:
    static constexpr QLatin1StringView Name{"placementOnceFramed"};

    PlacementOnceFramed(QWidget &window, const QRect &outer, const QMargins &frame)
        : QObject(&window), m_window(window), m_outer(outer), m_frame(frame),
          m_watch(window.winId(), "_NET_FRAME_EXTENTS", [this](quint32) { CheckSoon(); })
    {
        setObjectName(Name);
        NativeWindow(window)->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose || event->type() == QEvent::Move
            || event->type() == QEvent::Resize)
            CheckSoon();
        return false;
    }

private:
    // Once Qt has taken in the news.
    void CheckSoon()
    {
        QTimer::singleShot(0, this, [this] { Check(); });
    }

    void Check()
    {
        if (!m_window.isVisible() || !m_window.windowHandle()->isExposed())
            return;
        const std::optional<QMargins> frame = MeasuredFrameMargins(m_window);
        if (!frame)
            return;
        setObjectName({});
        deleteLater();
        // A window manager does not move a maximised window, whose frame is the screen's edge.
        constexpr Qt::WindowStates Filling = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (*frame == m_frame || (m_window.windowState() & Filling))
            return;
        if (const QVariant size = m_window.property(FixedOuterSize); size.isValid())
            FixClientSize(m_window, size.toSize() - ToTwips(QSize(0, 0).grownBy(*frame)));
        SetOuterRectangle(m_window, m_outer);
    }

    QWidget &m_window;
    QRect m_outer;
    QMargins m_frame;
    x11::PropertyWatch m_watch;
};

bool IsShownWindow(const QWindow &window)
{
    return window.isVisible() && (window.type() == Qt::Window || window.type() == Qt::Dialog);
}

// The window and the visible windows that it keeps above itself, directly or through others, each
// after its owner; all visible windows for none.
QList<QWindow *> KeptAbove(QWidget *window)
{
    QWindowList all = QGuiApplication::topLevelWindows();
    all.removeIf([](const QWindow *candidate) { return !IsShownWindow(*candidate); });
    if (!window)
        return all;
    QList<QWindow *> kept{NativeWindow(*window)};
    for (qsizetype index = 0; index < kept.size(); ++index) {
        for (QWindow *candidate : all) {
            if (candidate->transientParent() == kept[index] && !kept.contains(candidate))
                kept.append(candidate);
        }
    }
    return kept;
}

// Moved as little as it takes to lie on the screen whole, or from its top left where it is larger.
QRect KeptOnScreen(QRect rectangle)
{
    const QRect screen = ScreenRectangle();
    const QPoint farthest = screen.topLeft() + QPoint(screen.width(), screen.height())
                            - QPoint(rectangle.width(), rectangle.height());
    rectangle.moveTo(std::max(screen.left(), std::min(rectangle.left(), farthest.x())),
                     std::max(screen.top(), std::min(rectangle.top(), farthest.y())));
    return rectangle;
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

QSize FittedToScreen(QSize size)
{
    return size.expandedTo(SmallestWindow).boundedTo(ScreenRectangle().size());
}

QRect BroughtOntoScreen(const QRect &rectangle)
{
    const QRect screen = ScreenRectangle();
    const QSize size = FittedToScreen(rectangle.size());
    // A window of a good size may stand partly off the screen, as long as it can be grabbed.
    const QRect visible = screen.intersected(rectangle);
    if (size == rectangle.size() && visible.top() == rectangle.top()
        && visible.size() == visible.size().expandedTo(SmallestWindow))
        return rectangle;
    return KeptOnScreen({rectangle.topLeft(), size});
}

QRect CenteredOnScreen(QSize size)
{
    return PlaceOnScreen(size, 2);
}

void CenterOnScreen(QWidget &window)
{
    window.move(ToPixels(CenteredOnScreen(ToTwips(window.size())).topLeft()));
}

QRect CenteredOver(QWidget &window, QSize size)
{
    QRect place({}, size);
    place.moveCenter(OuterRectangle(window).center());
    return KeptOnScreen(place);
}

QRect ThirdWayDownScreen(QSize size)
{
    return PlaceOnScreen(size, 3);
}

void UseScreenColormap()
{
    qApp->installEventFilter(new ColormapSetter(qApp));
}

void SetWindowTitle(QWidget &window, const QString &title)
{
    window.setWindowTitle(title);
    x11::SetTitle(NativeWindow(window)->winId(), title);
}

void SetOwner(QWidget &window, QWidget *owner)
{
    NativeWindow(window)->setTransientParent(owner ? NativeWindow(*owner) : nullptr);
    delete window.findChild<QObject *>(OwnerHint::Name, Qt::FindDirectChildrenOnly);
    if (owner)
        new OwnerHint(window, *owner);
    else
        x11::SetTransientFor(window.winId(), 0);
}

QWidget *BoxOwner()
{
    QWidget *active = QApplication::activeWindow();
    const QList<QWindow *> kept = KeptAbove(active && active->isVisible() ? active : nullptr);
    const QList<x11::WindowId> stack = x11::StackedWindows();
    // A window that the window manager has yet to stack comes on top, and an owned one above its
    // owner.
    const auto height = [&](QWindow *window) {
        const qsizetype place = stack.indexOf(x11::WindowId(window->winId()));
        return place >= 0 ? place : stack.size() + kept.indexOf(window);
    };
    const auto top = std::ranges::max_element(kept, {}, height);
    return top == kept.end() ? nullptr : QWidget::find((*top)->winId());
}

int CaptionWidth(QWidget &window)
{
    if (window.windowTitle().isEmpty())
        return 0;
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Window managers draw an icon and up to three boxes beside the caption, each about as wide as
    // the caption bar is tall and no narrower than two lines, and leave a margin of a line.
    const int box = std::max(FrameMargins(window).top(), 2 * metrics.height());
    constexpr int Boxes = 4;
    return ToTwips(metrics.horizontalAdvance(window.windowTitle()) + Boxes * box
                   + metrics.height());
}

QSize FrameSize(QWidget &window)
{
    return ToTwips(QSize(0, 0).grownBy(FrameMargins(window)));
}

void AskForFrame(QWidget &window)
{
    x11::AskFrameExtents(window.winId());
}

QRect OuterRectangle(QWidget &window)
{
    const QMargins frame = FrameMargins(window);
    return ToTwips(window.geometry() + frame);
}

void SetOuterRectangle(QWidget &window, const QRect &rectangle)
{
    const Frame frame = CurrentFrame(window);
    delete window.findChild<QObject *>(PlacementOnceFramed::Name, Qt::FindDirectChildrenOnly);
    if (!frame.Measured)
        new PlacementOnceFramed(window, rectangle, frame.Margins);
    const QRect inside = ToPixels(rectangle) - frame.Margins;
    window.setGeometry({inside.topLeft(), inside.size().expandedTo({1, 1})});
    // Qt would tell the desktop only on showing it, and until then believe late news of the old
    // size.
    if (window.isHidden())
        NativeWindow(window)->setGeometry(window.geometry());
}

void DragWindow(QWidget &window, QPoint pointer)
{
    new WindowDrag(window, pointer);
}

QWidget *OpenerOfBox(QWidget *owner)
{
    return owner ? owner : QApplication::activeWindow();
}

void ReturnKeyboard(QWidget *opener, QWidget &box)
{
    const QWidget *active = QApplication::activeWindow();
    if (!opener || opener == &box || !opener->isVisible() || (active && active != &box))
        return;
    if (x11::IsInUse())
        new KeyboardReturn(*opener);
    else
        opener->activateWindow();
}

void BringToFront(QWidget &window)
{
    QWidget *box = QApplication::activeModalWidget();
    QWidget &front = box && box != &window ? *box : window;
    front.raise();
    front.activateWindow();
    if (front.isVisible())
        x11::Activate(front.winId());
}

void OnceExposed(QWidget &window, std::function<void()> action)
{
    QWindow &native = *NativeWindow(window);
    if (native.isExposed())
        action();
    else
        new ExposureWatch(native, std::move(action));
}

void LeaveBlackToDesktop(QWidget &window)
{
    if (!x11::IsInUse())
        return;
    x11::KeepBlack(window.winId());
    window.setUpdatesEnabled(false);
}

void FixClientSize(QWidget &window, QSize size)
{
    window.ensurePolished();
    QSize pixels = ToPixels(size).expandedTo(window.minimumSizeHint());
    if (window.hasHeightForWidth())
        pixels = pixels.expandedTo({0, window.layout()->minimumHeightForWidth(pixels.width())});
    window.setFixedSize(pixels);
}

void FixOuterSize(QWidget &window, QSize size)
{
    // A window of a fixed size gets a thinner frame, so it is fixed before that is measured.
    FixClientSize(window, size);
    FixClientSize(window, size - FrameSize(window));
    window.setProperty(FixedOuterSize, size);
}

void OmitMinimiseAndMaximise(QWidget &window, CloseBox closeBox)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Shown)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    window.setWindowFlags(flags);
    new FixedFrameHint(window, closeBox);
}

void FixFrame(QWidget &window, QSize clientSize, CloseBox closeBox)
{
    OmitMinimiseAndMaximise(window, closeBox);
    FixClientSize(window, clientSize.expandedTo({CaptionWidth(window), 0}));
}

} // namespace vantrell
