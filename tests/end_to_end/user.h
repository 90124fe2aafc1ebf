#pragma once

#include "support/virtual_desktop.h"

#include <functional>
#include <memory>

namespace vantrell {

class ActivationWatch;

/// What a window asks of the window manager.
struct WindowRequests
{
    QString Type;  ///< the first of its types, such as "DIALOG"
    QString Owner; ///< the title of the window that it is transient for
    bool Modal = false;
    bool FixedSize = false;
    int Functions = -1; ///< the functions that its Motif hints offer, or -1 without them
    bool OwnerCoversScreen = false;
};

/// The functions of the Motif hints.
enum MotifFunction { Resize = 2, Move = 4, Minimise = 8, Maximise = 16, Close = 32 };

/// Sits at a desktop of their own, and knows the real program only through the keyboard, the mouse
/// and the screen. Whatever does not come about throws, with an account of what was there instead.
class User
{
public:
    User();
    ~User();

    const ScratchFolder &Home() const { return m_desktop.Home(); }
    /// Where the program and its settings lie.
    const ScratchFolder &Installation() const { return m_programFolder; }
    QProcess &Program() { return m_program; }

    /// Starts the user's own copy of the program, in the home folder.
    void Start(const QStringList &arguments = {});
    /// Starts another copy in the home folder, by a command line of program and arguments.
    void StartCommand(const QStringList &command);
    void AwaitEnd();
    /// Does what starts the program or has it open a window, and stops the program the moment
    /// that its next window is on the screen, before it can have painted it. Thaw() lets it go on.
    void FreezeAtNextWindow(const std::function<void()> &action);
    void Thaw();

    /// Waits until the window with this title has the keyboard.
    void AwaitWindow(const QString &title);
    /// Waits until it has the keyboard and lies on top of every other window.
    void AwaitOnTop(const QString &title);
    /// Waits until the pixels of a colour fill exactly this rectangle of the screen.
    void AwaitColor(QColor color, const QRect &rectangle);
    void Await(const QString &what, const std::function<bool()> &condition);

    /// Keys as xdotool names them, such as "ctrl+s Return".
    void Press(const QString &keys);
    void Type(const QString &text);
    void ClickScreen(QPoint point);
    /// Clicks inside the active window. A negative x or y counts from the right or the bottom.
    void Click(QPoint point);
    void PlaceActiveWindow(const QRect &inside);

    bool Sees(QColor color) const;
    QImage Screen() const { return m_desktop.Screenshot(); }
    /// Whether a screenshot through the root window shows this rectangle as the screen does.
    bool ScreenshotsShow(const QRect &rectangle) const;
    /// The inside of a visible window, on the screen.
    QRect RectangleOf(const QString &title);
    /// The same with the frame that the window manager gives it.
    QRect OuterRectangleOf(const QString &title);
    /// Has the window manager no longer offer to tell a window's frame before the window is on
    /// the screen, as some window managers do not.
    void WithholdFrameRequests();
    /// What a visible window asks the window manager for.
    WindowRequests RequestsOf(const QString &title);
    /// The titles of the windows that the window manager keeps, from the bottom of its stack.
    QStringList StackingOrder();
    /// Notes from now on which windows the programs ask the window manager to activate.
    void NoteActivations();
    /// The title of the window asked for last since then; empty for none, or for one that is gone.
    QString LastActivation();

private:
    QString Xdotool(const QStringList &arguments) const;
    QString Tool(const QString &program, const QStringList &arguments) const;
    QString WindowId(const QString &title);
    QString Property(const QString &id, const QString &name) const;
    QRect RectangleOfWindow(const QString &id);
    [[noreturn]] void GiveUp(const QString &what);

    VirtualDesktop m_desktop;
    ScratchFolder m_programFolder;
    ChildProcess m_program;
    std::unique_ptr<ActivationWatch> m_activations;
};

} // namespace vantrell
