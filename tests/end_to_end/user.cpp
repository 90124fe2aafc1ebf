#include "end_to_end/user.h"

#include "platform/desktop/paths.h"
#include "support/controls.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

namespace vantrell {

namespace {

struct Patch
{
    QRect Bounds;
    int Pixels = 0;
};

Patch PatchOf(QColor color, const QImage &screen)
{
    Patch patch;
    const QRgb wanted = color.rgb();
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) == wanted)
                patch = {patch.Bounds.united({x, y, 1, 1}), patch.Pixels + 1};
        }
    }
    return patch;
}

using namespace std::chrono_literals;

// Short enough that a window which the program shows and closes again in one go is seen between.
constexpr auto Slice = 200us;
// Long enough for the server to read what the stopped program has sent.
constexpr auto ServersTurn = 1ms;
constexpr auto LongestTurn = 1s;
constexpr auto LongestWait = 60s;

xcb_atom_t AtomNamed(xcb_connection_t *server, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(server, xcb_intern_atom(server, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

xcb_window_t RootOf(xcb_connection_t *server)
{
    return xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
}

// A connection of the test's own that hears of those events of the root window; checked, so that
// the server has taken it before the program starts.
Connection WatchingRoot(const QString &display, quint32 events, const std::string &what)
{
    Connection server(xcb_connect(qPrintable(display), nullptr), &xcb_disconnect);
    if (xcb_request_check(server.get(),
                          xcb_change_window_attributes_checked(server.get(), RootOf(server.get()),
                                                               XCB_CW_EVENT_MASK, &events)))
        throw std::runtime_error("The screen does not report " + what + '.');
    return server;
}

// Sees the frames that the window manager maps, and waits for it to take up what it was asked.
class FrameWatch
{
public:
    explicit FrameWatch(const QString &display)
        : m_server(WatchingRoot(display, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, "new windows")),
          m_root(RootOf(m_server.get()))
    {
        xcb_connection_t *server = m_server.get();
        m_probe = xcb_generate_id(server);
        const quint32 probeEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(server, XCB_COPY_FROM_PARENT, m_probe, m_root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &probeEvents);
        m_request = AtomNamed(server, "_NET_REQUEST_FRAME_EXTENTS");
        m_extents = AtomNamed(server, "_NET_FRAME_EXTENTS");
    }

    // The window manager answers the probe's request only once it has dealt with all that came
    // before, a stopped program's windows among them, however busy the machine is.
    bool FrameWasMappedOnceWindowManagerCaughtUp()
    {
        xcb_connection_t *server = m_server.get();
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = m_probe;
        request.type = m_request;
        xcb_send_event(server, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&request));
        xcb_flush(server);
        bool mapped = false;
        const QDeadlineTimer deadline(LongestTurn);
        for (bool answered = false; !answered && !deadline.hasExpired();) {
            xcb_generic_event_t *event = xcb_poll_for_event(server);
            if (!event) {
                std::this_thread::sleep_for(Slice);
                continue;
            }
            const auto type = event->response_type & 0x7f;
            mapped = mapped
                     || (type == XCB_MAP_NOTIFY
                         && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect);
            answered = type == XCB_PROPERTY_NOTIFY
                       && reinterpret_cast<xcb_property_notify_event_t *>(event)->atom == m_extents;
            std::free(event);
        }
        return mapped;
    }

private:
    Connection m_server;
    xcb_window_t m_root = 0;
    xcb_window_t m_probe = 0;
    xcb_atom_t m_request = 0;
    xcb_atom_t m_extents = 0;
};

} // namespace

// Reads the requests that the window manager gets to activate a window, whichever of the event
// masks that programs use they are sent with.
class ActivationWatch
{
public:
    explicit ActivationWatch(const QString &display)
        : m_server(WatchingRoot(
            display, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            "requests to activate")),
          m_activate(AtomNamed(m_server.get(), "_NET_ACTIVE_WINDOW"))
    {}

    const QList<xcb_window_t> &Requests()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_server.get())) {
            const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->type == m_activate)
                m_requests.append(message->window);
            std::free(event);
        }
        return m_requests;
    }

private:
    Connection m_server;
    xcb_atom_t m_activate = 0;
    QList<xcb_window_t> m_requests;
};

namespace {

// One value of what xdotool prints for --shell.
int ValueOf(const QString &name, const QString &output)
{
    return QRegularExpression("\\b" + name + "=(-?\\d+)").match(output).captured(1).toInt();
}

// A pattern for xdotool's search that matches the text alone.
QString Literally(QString text)
{
    return text.replace(QRegularExpression(R"(([][.*+?^$(){}|\\]))"), R"(\\1)");
}

QStringList MoveTo(QPoint point)
{
    return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

} // namespace

User::User()
{
    // The program keeps its settings beside itself, and would see through a link.
    QFile::copy(ProgramFolder() + "vantrell", m_programFolder.Path("vantrell"));
    for (const char *part : {"vantrell-decoder", "vantrell-playback.so", "help"})
        QFile::link(ProgramFolder() + part, m_programFolder.Path(part));
    m_program.setProcessEnvironment(m_desktop.Environment());
    m_program.setWorkingDirectory(Home().Path());
    m_program.setProcessChannelMode(QProcess::MergedChannels);
}

User::~User() = default;

void User::Start(const QStringList &arguments)
{
    StartCommand(QStringList(m_programFolder.Path("vantrell")) + arguments);
}

void User::StartCommand(const QStringList &command)
{
    m_program.start(command.first(), command.mid(1));
    if (!m_program.waitForStarted())
        GiveUp("the program to start");
}

void User::FreezeAtNextWindow(const std::function<void()> &action)
{
    FrameWatch frames(m_desktop.Environment().value("DISPLAY"));
    // A program that runs already is stopped before the gesture, or it may show the window and
    // close it again before the gesture's tool has even returned.
    if (m_program.state() == QProcess::Running)
        kill(pid_t(m_program.processId()), SIGSTOP);
    action();
    // In slow motion, with the window manager's turn after each step.
    const auto program = pid_t(m_program.processId());
    kill(program, SIGSTOP);
    const QDeadlineTimer deadline(LongestWait);
    while (!frames.FrameWasMappedOnceWindowManagerCaughtUp()) {
        if (deadline.hasExpired())
            GiveUp("a window of the program");
        kill(program, SIGCONT);
        // Spinning, since a sleeping thread of a busy machine may wake up many slices later.
        for (const auto end = std::chrono::steady_clock::now() + Slice;
             std::chrono::steady_clock::now() < end;) {
        }
        kill(program, SIGSTOP);
        std::this_thread::sleep_for(ServersTurn);
    }
}

void User::Thaw()
{
    kill(pid_t(m_program.processId()), SIGCONT);
}

void User::AwaitEnd()
{
    Await("the program to end", [this] { return m_program.state() == QProcess::NotRunning; });
}

void User::AwaitWindow(const QString &title)
{
    Await("the window \"" + title + '"', [&] {
        return Xdotool({"getwindowfocus", "getwindowname"}) == title;
    });
}

void User::AwaitOnTop(const QString &title)
{
    AwaitWindow(title);
    Await("the window \"" + title + "\" on top", [&] {
        const QStringList stack = StackingOrder();
        return !stack.isEmpty() && stack.last() == title;
    });
}

void User::AwaitColor(QColor color, const QRect &rectangle)
{
    Await(color.name() + " to fill " + QDebug::toString(rectangle), [&] {
        const Patch patch = PatchOf(color, m_desktop.Screenshot());
        return patch.Bounds == rectangle && patch.Pixels == rectangle.width() * rectangle.height();
    });
}

void User::Await(const QString &what, const std::function<bool()> &condition)
{
    bool holds = false;
    const bool inTime = Eventually([&] {
        holds = condition();
        return holds || m_program.state() == QProcess::NotRunning;
    });
    if (!inTime || !holds)
        GiveUp(what);
}

void User::Press(const QString &keys)
{
    Xdotool(QStringList("key") + keys.split(' '));
}

void User::Type(const QString &text)
{
    Xdotool({"type", "--", QString(text).replace('\n', '\r')});
}

void User::ClickScreen(QPoint point)
{
    Xdotool(MoveTo(point) << "click"
                          << "1");
}

void User::Click(QPoint point)
{
    const QRect window = RectangleOfWindow(Xdotool({"getwindowfocus"}));
    ClickScreen(point
                + QPoint(point.x() < 0 ? window.right() : window.left(),
                         point.y() < 0 ? window.bottom() : window.top()));
}

void User::PlaceActiveWindow(const QRect &inside)
{
    Xdotool(QString("getwindowfocus windowsize %1 %2 windowmove %3 %4")
                .arg(inside.width())
                .arg(inside.height())
                .arg(inside.x())
                .arg(inside.y())
                .split(' '));
}

bool User::Sees(QColor color) const
{
    return PatchOf(color, m_desktop.Screenshot()).Pixels > 0;
}

bool User::ScreenshotsShow(const QRect &rectangle) const
{
    return m_desktop.ScreenshotOfRootWindow().copy(rectangle)
           == m_desktop.Screenshot().copy(rectangle);
}

QRect User::RectangleOf(const QString &title)
{
    return RectangleOfWindow(WindowId(title));
}

QRect User::OuterRectangleOf(const QString &title)
{
    const QString id = WindowId(title);
    QStringList sides;
    Await("the frame of \"" + title + '"', [&] {
        sides = Property(id, "_NET_FRAME_EXTENTS").split(", ");
        return sides.size() == 4;
    });
    return RectangleOfWindow(id).marginsAdded(
        {sides[0].toInt(), sides[2].toInt(), sides[1].toInt(), sides[3].toInt()});
}

void User::WithholdFrameRequests()
{
    QStringList supported = Property("root", "_NET_SUPPORTED").split(", ");
    supported.removeAll("_NET_REQUEST_FRAME_EXTENTS");
    Tool("xprop", {"-root", "-format", "_NET_SUPPORTED", "32a", "-set", "_NET_SUPPORTED",
                   supported.join(',')});
}

WindowRequests User::RequestsOf(const QString &title)
{
    const QString id = WindowId(title);
    const QString owner = Property(id, "WM_TRANSIENT_FOR").section('#', 1).trimmed();
    const QString sizes = Property(id, "WM_NORMAL_HINTS");
    const QRegularExpression size("(minimum|maximum) size: (\\d+ by \\d+)");
    QStringList limits;
    for (const auto &match : size.globalMatch(sizes))
        limits.append(match.captured(2));
    const QStringList motif = Property(id, "_MOTIF_WM_HINTS").split(", ");
    return {
        .Type =
            Property(id, "_NET_WM_WINDOW_TYPE").section(", ", 0, 0).remove("_NET_WM_WINDOW_TYPE_"),
        .Owner = owner.isEmpty() ? QString() : Xdotool({"getwindowname", owner}),
        .Modal = Property(id, "_NET_WM_STATE").contains("_NET_WM_STATE_MODAL"),
        .FixedSize = limits.size() == 2 && limits[0] == limits[1],
        .Functions =
            motif.size() == 5 && motif[0].toInt(nullptr, 0) & 1 ? motif[1].toInt(nullptr, 0) : -1,
        .OwnerCoversScreen =
            !owner.isEmpty()
            && Property(owner, "_NET_WM_STATE").contains("_NET_WM_STATE_FULLSCREEN"),
    };
}

QStringList User::StackingOrder()
{
    QStringList titles;
    const QString ids = Property("root", "_NET_CLIENT_LIST_STACKING").section('#', 1);
    for (const QString &id : ids.split(',', Qt::SkipEmptyParts))
        titles.append(Xdotool({"getwindowname", id.trimmed()}));
    return titles;
}

void User::NoteActivations()
{
    m_activations = std::make_unique<ActivationWatch>(m_desktop.Environment().value("DISPLAY"));
}

QString User::LastActivation()
{
    const QList<xcb_window_t> &windows = m_activations->Requests();
    return windows.isEmpty() ? QString()
                             : Xdotool({"getwindowname", QString::number(windows.last())});
}

QString User::Property(const QString &id, const QString &name) const
{
    const QStringList window = id == "root" ? QStringList("-root") : QStringList{"-id", id};
    const QString line = Tool("xprop", window + QStringList{"-notype", name});
    // A value follows " = ", or ": " for a window and for several lines.
    const QRegularExpression value("^[^:=]*(?: = |:\\s*)(.*)$",
                                   QRegularExpression::DotMatchesEverythingOption);
    return line.contains("not found") || line.contains("no such atom")
               ? QString()
               : value.match(line).captured(1);
}

QString User::Xdotool(const QStringList &arguments) const
{
    return Tool("xdotool", arguments);
}

QString User::Tool(const QString &program, const QStringList &arguments) const
{
    ChildProcess tool;
    tool.setProcessEnvironment(m_desktop.Environment());
    tool.start(program, arguments);
    if (!tool.waitForFinished())
        throw std::runtime_error((program + " failed: " + tool.errorString()).toStdString());
    return QString::fromUtf8(tool.readAllStandardOutput()).remove(QRegularExpression("\n$"));
}

QString User::WindowId(const QString &title)
{
    QString id;
    Await("the window \"" + title + "\" to appear", [&] {
        id = Xdotool({"search", "--onlyvisible", "--name", '^' + Literally(title) + '$'});
        return !id.isEmpty();
    });
    return id;
}

QRect User::RectangleOfWindow(const QString &id)
{
    // The position that xdotool gives for a window counts its frame twice; the pointer's is true.
    const QString corner =
        Xdotool({"mousemove", "--window", id, "0", "0", "getmouselocation", "--shell"});
    const QString size = Xdotool({"getwindowgeometry", "--shell", id});
    return {ValueOf("X", corner), ValueOf("Y", corner), ValueOf("WIDTH", size),
            ValueOf("HEIGHT", size)};
}

void User::GiveUp(const QString &what)
{
    const QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const QString picture = QDir::temp().filePath("vantrell-" + test + ".png");
    m_desktop.Screenshot().save(picture);
    const QStringList account{
        "Waited in vain for " + what + '.',
        "Active window: " + Xdotool({"getwindowfocus", "getwindowname"}),
        "Screen: " + picture,
        m_program.state() == QProcess::NotRunning
            ? QString("The program ended with %1.").arg(m_program.exitCode())
            : "The program is running.",
        m_program.readAll(),
    };
    throw std::runtime_error(account.join('\n').toStdString());
}

} // namespace vantrell
