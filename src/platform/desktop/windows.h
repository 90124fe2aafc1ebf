#pragma once

#include <QRect>

#include <functional>

class QWidget;

// Positions and sizes here are twips.

namespace vantrell {

QRect ScreenRectangle();

/// A window's size made no larger than the screen, and no smaller than a window that a person
/// can still grab by its caption bar.
QSize FittedToScreen(QSize size);

/// A window's rectangle as it stands when it has a fitting size and enough of it with its caption
/// bar lies on the screen to be grabbed. Otherwise sized so, and moved as little as it takes to lie
/// on the screen whole.
QRect BroughtOntoScreen(const QRect &rectangle);

/// A rectangle of this size in the middle of the screen.
QRect CenteredOnScreen(QSize size);

/// Moves a window that has its size already to the middle of the screen.
void CenterOnScreen(QWidget &window);

/// A rectangle of this size in the middle of a window, moved as far as it must to lie on the
/// screen.
QRect CenteredOver(QWidget &window, QSize size);

/// A rectangle of this size, centred across the screen and a third of the way down.
QRect ThirdWayDownScreen(QSize size);

/// Has every window that is made from now on show in screenshots and screen recordings as it
/// shows on the screen.
void UseScreenColormap();

/// Unlike QWidget::setWindowTitle(), leaves the caption bar empty for an empty title.
void SetWindowTitle(QWidget &window, const QString &title);

/// Keeps a window above another one without making it a child, which would share the owner's
/// lifetime and enabled state. No owner frees it again. Either window may be visible or not.
void SetOwner(QWidget &window, QWidget *owner);

/// The window that a box is to be owned by, so that it lies above the active window and above
/// every window that that one keeps above itself: the topmost of them. Null when none is shown.
QWidget *BoxOwner();

/// How wide a window must be for its caption to be read in full beside the boxes that the window
/// manager draws, whose font and boxes are known only roughly.
int CaptionWidth(QWidget &window);

/// What the frame and the caption bar add to a window's size, also before it is first shown.
QSize FrameSize(QWidget &window);

/// Asks the window manager for a window's frame ahead of time, so that measuring it later need
/// not wait for the answer.
void AskForFrame(QWidget &window);

/// A window's place on the screen, frame included.
QRect OuterRectangle(QWidget &window);
void SetOuterRectangle(QWidget &window, const QRect &rectangle);

/// Lets the window follow the pointer until the button is released. `pointer` is the global
/// position of the press, as the event gives it.
void DragWindow(QWidget &window, QPoint pointer);

/// The window that a box about to open is to give the keyboard back to: its owner, which the window
/// manager keeps it above, as the window under a show's box is the main window and not the player;
/// without one, the window that has the keyboard.
QWidget *OpenerOfBox(QWidget *owner);

/// Gives the keyboard back to the window that had it as a box opened, once the box has closed with
/// the keyboard in it. Left to choose, a window manager may give it to another window, even to one
/// that is disabled while the box's opener is open.
void ReturnKeyboard(QWidget *opener, QWidget &box);

/// Restores a window if it is minimised, raises it and gives it the focus. While a box waits for an
/// answer, the box comes to the front instead, so that nothing covers it.
void BringToFront(QWidget &window);

/// Runs the action when the window is on the screen: at once, or when it gets there. A window
/// that asked for the focus before that has asked the window manager by then.
void OnceExposed(QWidget &window, std::function<void()> action);

/// Spares an all-black window its painting, where the desktop can do that instead. For one that
/// covers the screen this saves a screenful of memory, and the time to fill and send it.
void LeaveBlackToDesktop(QWidget &window);

/// Gives a window a fixed client size, grown where its layout needs more room.
void FixClientSize(QWidget &window, QSize size);

/// Fixes a window's size with its frame, as far as its layout allows. Where the window manager
/// tells the frame only once the window is on the screen, SetOuterRectangle() fixes it again then.
void FixOuterSize(QWidget &window, QSize size);

enum class CloseBox { Shown, Hidden };

/// Makes a window a dialog with a caption bar but neither a minimise nor a maximise box. Its edges
/// resize it unless its size is fixed.
void OmitMinimiseAndMaximise(QWidget &window, CloseBox closeBox = CloseBox::Shown);

/// Gives a window a fixed frame: as OmitMinimiseAndMaximise() gives it, with a fixed client size
/// as FixClientSize() gives it, also grown where its caption needs the room to be read in full.
/// Call it once the window has its caption and its contents.
void FixFrame(QWidget &window, QSize clientSize, CloseBox closeBox = CloseBox::Shown);

} // namespace vantrell
