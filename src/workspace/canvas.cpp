#include "workspace/canvas.h"

#include "core/project.h"
#include "core/pseudo_files.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/windows.h"
#include "workspace/board.h"
#include "workspace/number_menu.h"
#include "workspace/stack_list.h"
#include "workspace/view_menu.h"

#include <QKeyEvent>
#include <QWindow>

namespace vantrell {

Canvas::Canvas(Project &project, StatusBar &status, const ProgramFiles &files)
    : m_project(project), m_board(new Board(project, status, this)),
      m_numberMenu(new NumberMenu(project, files, this)), m_viewMenu(new ViewMenu(project, this))
{
    setObjectName("MakeBox");
    setWindowTitle("Design canvas");
    setAttribute(Qt::WA_AlwaysShowToolTips);
    ConnectBoard();
    ConnectNumberMenu();
    connect(m_viewMenu, &ViewMenu::SizeChosen, this, &Canvas::Center);
    connect(&project, &Project::WasRead, this, &Canvas::TakeProjectSize);
    connect(&project, &Project::WasReset, this, &Canvas::CloseStackList);
}

Canvas::~Canvas() = default;

void Canvas::SetClickMode(ClickMode mode)
{
    m_board->SetMode(mode);
}

void Canvas::Place(const QRect &rectangle)
{
    PlaceWith(rectangle, &Project::SetCanvasSize);
}

QRect Canvas::Rectangle()
{
    return isVisible() ? OuterRectangle(*this) : m_rectangle;
}

// The window system's answer to an earlier placement may arrive while the window is hidden, after
// a later one, and Qt takes it for the window's place; showing it would then ask for that place.
void Canvas::showEvent(QShowEvent *)
{
    if (ToPixels(OuterRectangle(*this)) != ToPixels(m_rectangle))
        SetOuterRectangle(*this, m_rectangle);
}

void Canvas::hideEvent(QHideEvent *)
{
    m_rectangle = OuterRectangle(*this);
}

void Canvas::resizeEvent(QResizeEvent *)
{
    m_board->resize(size());
    // Only the user resizes a window that is on the screen; until then the news is of the sizes
    // that the program asked for. A stored size need not be whole pixels, and merely showing it
    // must not change it.
    if (!isVisible() || !windowHandle()->isExposed())
        return;
    const QSize outer = OuterRectangle(*this).size();
    if (ToPixels(outer) != ToPixels(m_project.CanvasSize()))
        m_project.SetCanvasSize(outer, ToTwips(size()));
    else
        m_project.SetCanvasInnerSize(ToTwips(size()));
}

void Canvas::keyPressEvent(QKeyEvent *event)
{
    // An Esc that is held a moment too long ends a show, and must not go on to end the program.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat())
        emit ExitRequested();
}

void Canvas::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (isEnabled())
        emit ExitRequested();
}

void Canvas::ConnectBoard()
{
    connect(m_board, &Board::NumberingPressed, this,
            [this](QPoint point) { emit MakeNumberRequested(point, m_board->Mode()); });
    connect(m_board, &Board::IconPressed, this, [this](int number, QPoint globalPosition) {
        m_numberMenu->PopUpFor(number, NumberMenu::Origin::Icon, globalPosition);
    });
    connect(m_board, &Board::RightPressed, this,
            [this](QPoint globalPosition) { m_viewMenu->popup(globalPosition); });
}

void Canvas::ConnectNumberMenu()
{
    connect(m_numberMenu, &NumberMenu::ZoomRequested, this, &Canvas::ZoomIn);
    connect(m_numberMenu, &NumberMenu::MoveRequested, m_board, &Board::BeginMove);
    connect(m_numberMenu, &NumberMenu::AboutToDelete, this, &Canvas::CloseStackList);
    connect(m_numberMenu, &NumberMenu::NumberingRequested, this, [this](int number) {
        CloseStackList();
        emit MakeNumberRequested(m_project.Table().Numbers[number].Position(), m_board->Mode());
    });
}

void Canvas::Center(QSize size)
{
    Place(CenteredOnScreen(size));
}

// A size from a file may be one that no screen can show, or far too large to paint.
void Canvas::TakeProjectSize()
{
    PlaceWith(CenteredOnScreen(FittedToScreen(m_project.CanvasSize())), &Project::FitCanvasSize);
}

void Canvas::PlaceWith(const QRect &rectangle, void (Project::*setSize)(QSize, QSize))
{
    // A window manager does not let a maximised window move.
    if (isMaximized())
        setWindowState(Qt::WindowNoState);
    m_rectangle = rectangle;
    (m_project.*setSize)(rectangle.size(), rectangle.size() - FrameSize(*this));
    SetOuterRectangle(*this, rectangle);
}

void Canvas::ZoomIn(int number)
{
    m_stackList = std::make_unique<StackList>(m_project.Table(), number, this);
    connect(m_numberMenu, &NumberMenu::Picked, m_stackList.get(), &StackList::AnchorAt);
    connect(m_stackList.get(), &StackList::NumberClicked, this,
            [this](int clicked, QPoint globalPosition) {
                m_board->PointOut(clicked);
                if (!IsTooShort(m_project.Table().Numbers[clicked].File))
                    m_numberMenu->PopUpFor(clicked, NumberMenu::Origin::StackList, globalPosition);
            });
    m_stackList->show();
}

void Canvas::CloseStackList()
{
    m_stackList.reset();
}

} // namespace vantrell
