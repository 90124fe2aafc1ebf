#include "platform/desktop/x11.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

namespace vantrell::x11 {

namespace {

constexpr quint32 LongestProperty = 4096; // in words of four bytes
constexpr int FrameAnswerMilliseconds = 500;
constexpr int FramePollMicroseconds = 200;
// Window managers refuse to let a program steal the focus, but obey a task bar.
constexpr quint32 SentByProgram = 1, SentByTaskBar = 2;

template <typename Reply>
auto Owned(Reply *reply)
{
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

xcb_connection_t *Connection()
{
    const auto *application = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return application ? application->connection() : nullptr;
}

const xcb_screen_t &Screen()
{
    return *xcb_setup_roots_iterator(xcb_get_setup(Connection())).data;
}

WindowId Root()
{
    return Screen().root;
}

// Every name that this file asks the server for.
constexpr std::array AtomNames = {"UTF8_STRING",
                                  "WM_NAME",
                                  "WM_STATE",
                                  "_MOTIF_WM_HINTS",
                                  "_NET_ACTIVE_WINDOW",
                                  "_NET_CLIENT_LIST_STACKING",
                                  "_NET_FRAME_EXTENTS",
                                  "_NET_REQUEST_FRAME_EXTENTS",
                                  "_NET_SUPPORTED",
                                  "_NET_WM_NAME",
                                  "_NET_WM_SYNC_REQUEST_COUNTER",
                                  TimeProperty};

using AtomTable = std::map<std::string_view, xcb_atom_t>;

// All in one exchange with the server, since each would otherwise wait for it while the window
// manager keeps it busy with our new windows.
AtomTable InternAtoms()
{
    std::array<xcb_intern_atom_cookie_t, AtomNames.size()> requests{};
    for (std::size_t index = 0; index < AtomNames.size(); ++index) {
        const char *name = AtomNames[index];
        requests[index] = xcb_intern_atom(Connection(), false, std::strlen(name), name);
    }
    AtomTable atoms;
    for (std::size_t index = 0; index < AtomNames.size(); ++index) {
        const auto reply = Owned(xcb_intern_atom_reply(Connection(), requests[index], nullptr));
        atoms[AtomNames[index]] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return atoms;
}

xcb_atom_t Atom(std::string_view name)
{
    // An atom stands for its name for as long as the server runs.
    static const AtomTable atoms = InternAtoms();
    const auto found = atoms.find(name);
    Q_ASSERT(found != atoms.end());
    return found != atoms.end() ? found->second : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray Property(WindowId window, const char *name)
{
    const auto request =
        xcb_get_property(Connection(), false, window, Atom(name), XCB_ATOM_ANY, 0, LongestProperty);
    const auto reply = Owned(xcb_get_property_reply(Connection(), request, nullptr));
    if (!reply)
        return {};
    return {static_cast<const char *>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())};
}

QList<quint32> Numbers(WindowId window, const char *name)
{
    const QByteArray bytes = Property(window, name);
    const auto *first = reinterpret_cast<const quint32 *>(bytes.constData());
    return {first, first + bytes.size() / sizeof(quint32)};
}

/// False when there is no window manager that knows the message.
bool TellWindowManager(WindowId window, const char *message,
                       const std::array<quint32, 3> &arguments = {})
{
    const xcb_client_message_event_t event{
        .response_type = XCB_CLIENT_MESSAGE,
        .format = 32,
        .window = window,
        .type = Atom(message),
        .data = {.data32 = {arguments[0], arguments[1], arguments[2]}}};
    if (!Numbers(Root(), "_NET_SUPPORTED").contains(event.type))
        return false;
    xcb_send_event(Connection(), false, Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(Connection());
    return true;
}

QList<WindowId> ChildrenFromTop(WindowId parent)
{
    const auto request = xcb_query_tree(Connection(), parent);
    const auto reply = Owned(xcb_query_tree_reply(Connection(), request, nullptr));
    if (!reply)
        return {};
    const WindowId *bottom = xcb_query_tree_children(reply.get());
    return {std::reverse_iterator(bottom + reply->children_len), std::reverse_iterator(bottom)};
}

QString TitleOf(WindowId window)
{
    const QByteArray title = Property(window, "_NET_WM_NAME");
    return title.isEmpty() ? QString::fromLatin1(Property(window, "WM_NAME"))
                           : QString::fromUtf8(title);
}

void CollectTitled(WindowId parent, QList<TitledWindow> &windows)
{
    for (const WindowId child : ChildrenFromTop(parent)) {
        CollectTitled(child, windows);
        const QString title = TitleOf(child);
        if (title.isEmpty())
            continue;
        const bool managed = Numbers(child, "WM_STATE").value(0) != 0;
        // Toolkits keep unseen windows of their own at the root, named after the program.
        if (managed || parent != Root())
            windows.append({child, title, managed});
    }
}

// A pixmap of the window's depth that holds the picture, or none where that depth is not one of
// four bytes to a pixel in the order of Qt's.
xcb_pixmap_t PixmapFor(WindowId window, const QImage &picture)
{
    xcb_connection_t *server = Connection();
    const auto geometry =
        Owned(xcb_get_geometry_reply(server, xcb_get_geometry(server, window), nullptr));
    if (!geometry || (geometry->depth != 24 && geometry->depth != 32))
        return XCB_BACK_PIXMAP_NONE;
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const xcb_pixmap_t pixmap = xcb_generate_id(server);
    xcb_create_pixmap(server, geometry->depth, pixmap, window, pixels.width(), pixels.height());
    const xcb_gcontext_t pen = xcb_generate_id(server);
    xcb_create_gc(server, pen, pixmap, 0, nullptr);
    // A request can hold only so many bytes.
    const qsizetype room = qsizetype(xcb_get_maximum_request_length(server)) * 4 - 64;
    const int rows = int(std::max<qsizetype>(1, room / pixels.bytesPerLine()));
    for (int top = 0; top < pixels.height(); top += rows) {
        const int height = std::min(rows, pixels.height() - top);
        xcb_put_image(server, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, pen, pixels.width(), height, 0,
                      top, 0, geometry->depth, quint32(height * pixels.bytesPerLine()),
                      pixels.constScanLine(top));
    }
    xcb_free_gc(server, pen);
    return pixmap;
}

} // namespace

bool IsInUse()
{
    return Connection() != nullptr;
}

void SetTransientFor(WindowId window, WindowId owner)
{
    if (!IsInUse())
        return;
    if (owner == 0) {
        xcb_delete_property(Connection(), window, XCB_ATOM_WM_TRANSIENT_FOR);
    } else {
        xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &owner);
    }
    xcb_flush(Connection());
}

void SetTitle(WindowId window, const QString &title)
{
    if (!IsInUse())
        return;
    const auto write = [window](xcb_atom_t property, xcb_atom_t type, const QByteArray &text) {
        xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, window, property, type, 8,
                            text.size(), text.constData());
    };
    write(Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), title.toUtf8());
    write(XCB_ATOM_WM_NAME, XCB_ATOM_STRING, title.toLatin1());
    xcb_flush(Connection());
}

void UseScreenColormap(WindowId window)
{
    if (!IsInUse())
        return;
    const auto request = xcb_get_window_attributes(Connection(), window);
    const auto reply = Owned(xcb_get_window_attributes_reply(Connection(), request, nullptr));
    if (!reply || reply->visual != Screen().root_visual)
        return;
    xcb_change_window_attributes(Connection(), window, XCB_CW_COLORMAP, &Screen().default_colormap);
    xcb_flush(Connection());
}

void KeepBlack(WindowId window)
{
    if (!IsInUse())
        return;
    xcb_change_window_attributes(Connection(), window, XCB_CW_BACK_PIXEL, &Screen().black_pixel);
    // Through this counter a window manager would wait for the painting.
    xcb_delete_property(Connection(), window, Atom("_NET_WM_SYNC_REQUEST_COUNTER"));
}

void ShowUntilPainted(WindowId window, const QImage &picture)
{
    if (!IsInUse())
        return;
    // Only a picture needs to know the window's depth, which takes a round trip.
    const quint32 background =
        picture.isNull() ? quint32(XCB_BACK_PIXMAP_NONE) : PixmapFor(window, picture);
    xcb_change_window_attributes(Connection(), window, XCB_CW_BACK_PIXMAP, &background);
    // The window keeps what it needs of the picture.
    if (background != XCB_BACK_PIXMAP_NONE)
        xcb_free_pixmap(Connection(), background);
    xcb_flush(Connection());
}

void DeclareFixedFrame(WindowId window, bool closable, bool sizable)
{
    if (!IsInUse())
        return;
    // Which fields count, the functions offered, and the decorations. Qt's own hints offer all
    // functions to a window without a close box, and resizing to every window.
    constexpr quint32 Functions = 1, Decorations = 2;
    constexpr quint32 Resize = 2, Move = 4, Close = 32;
    constexpr quint32 Border = 2, ResizeEdges = 4, Title = 8, WindowMenu = 16;
    const std::array<quint32, 5> motif{
        Functions | Decorations, Move | (closable ? Close : 0) | (sizable ? Resize : 0),
        Border | Title | (closable ? WindowMenu : 0) | (sizable ? ResizeEdges : 0), 0, 0};
    const xcb_atom_t motifName = Atom("_MOTIF_WM_HINTS");
    xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, window, motifName, motifName, 32,
                        motif.size(), motif.data());
    xcb_flush(Connection());
}

std::optional<QMargins> FrameExtents(WindowId window)
{
    if (!IsInUse())
        return std::nullopt;
    const auto read = [window] { return Numbers(window, "_NET_FRAME_EXTENTS"); };
    QList<quint32> sides = read();
    if (sides.isEmpty() && TellWindowManager(window, "_NET_REQUEST_FRAME_EXTENTS")) {
        // The answer takes a moment, and no events may run while a window is being placed.
        const QDeadlineTimer deadline(FrameAnswerMilliseconds);
        while (sides.isEmpty() && !deadline.hasExpired()) {
            QThread::usleep(FramePollMicroseconds);
            sides = read();
        }
    }
    if (sides.size() != 4)
        return std::nullopt;
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

void AskFrameExtents(WindowId window)
{
    if (IsInUse() && Numbers(window, "_NET_FRAME_EXTENTS").isEmpty())
        TellWindowManager(window, "_NET_REQUEST_FRAME_EXTENTS");
}

bool TellsFrameExtents()
{
    return IsInUse() && Numbers(Root(), "_NET_SUPPORTED").contains(Atom("_NET_FRAME_EXTENTS"));
}

PropertyWatch::PropertyWatch(WindowId window, const char *property,
                             std::function<void(quint32)> changed)
    : m_window(window), m_property(IsInUse() ? Atom(property) : 0), m_changed(std::move(changed))
{
    if (IsInUse())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

PropertyWatch::~PropertyWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool PropertyWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit marks an event that another client sent.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    if (change->window == m_window && change->atom == m_property)
        m_changed(change->time);
    return false;
}

QList<WindowId> StackedWindows()
{
    return IsInUse() ? Numbers(Root(), "_NET_CLIENT_LIST_STACKING") : QList<WindowId>();
}

QList<TitledWindow> TitledWindows()
{
    QList<TitledWindow> windows;
    if (IsInUse())
        CollectTitled(Root(), windows);
    return windows;
}

void Activate(WindowId window)
{
    if (IsInUse())
        TellWindowManager(window, "_NET_ACTIVE_WINDOW", {SentByTaskBar});
}

void AskForTime(WindowId window)
{
    if (!IsInUse())
        return;
    // Appending nothing changes nothing but the time of the last change.
    xcb_change_property(Connection(), XCB_PROP_MODE_APPEND, window, Atom(TimeProperty),
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(Connection());
}

void RequestActivation(WindowId window, quint32 time)
{
    if (!IsInUse())
        return;
    const QWindow *focus = QGuiApplication::focusWindow();
    TellWindowManager(window, "_NET_ACTIVE_WINDOW",
                      {SentByProgram, time, focus ? quint32(focus->winId()) : 0});
}

void RepeatFocusIn()
{
    if (!IsInUse())
        return;
    const auto request = xcb_get_input_focus(Connection());
    const auto reply = Owned(xcb_get_input_focus_reply(Connection(), request, nullptr));
    if (!reply || !QWidget::find(reply->focus))
        return;
    // Whatever its kind, an event is sent as 32 bytes.
    const struct
    {
        xcb_focus_in_event_t Event;
        char Rest[32 - sizeof(xcb_focus_in_event_t)];
    } message{{.response_type = XCB_FOCUS_IN, .event = reply->focus}};
    xcb_send_event(Connection(), false, reply->focus, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(Connection());
}

} // namespace vantrell::x11
