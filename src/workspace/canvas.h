#pragma once

#include "workspace/click_mode.h"

#include <QWidget>

#include <memory>

namespace vantrell {

class Board;
class NumberMenu;
class ProgramFiles;
class Project;
class StackList;
class StatusBar;
class ViewMenu;

/// The window that stands for the show screen. Its size is the project's canvas size, whichever
/// of the two changes; a project's size that the screen cannot hold is kept for its file. Points
/// and rectangles are twips.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    Canvas(Project &project, StatusBar &status, const ProgramFiles &files);
    ~Canvas() override;

    NumberMenu &Numbers() const { return *m_numberMenu; }
    ViewMenu &Views() const { return *m_viewMenu; }

    void SetClickMode(ClickMode mode);

    /// Moves and sizes the window, frame included.
    void Place(const QRect &rectangle);

    /// Where the window stands, frame included; while it is hidden, where it will be shown.
    QRect Rectangle();

signals:
    /// From a press on the board, or from the number menu, where the mode may also be Move.
    void MakeNumberRequested(QPoint point, vantrell::ClickMode mode);
    void ExitRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ConnectBoard();
    void ConnectNumberMenu();
    void Center(QSize size);
    void TakeProjectSize();
    void PlaceWith(const QRect &rectangle, void (Project::*setSize)(QSize, QSize));
    void ZoomIn(int number);
    void CloseStackList();

    Project &m_project;
    Board *m_board;
    NumberMenu *m_numberMenu;
    ViewMenu *m_viewMenu;
    std::unique_ptr<StackList> m_stackList;
    QRect m_rectangle;
};

} // namespace vantrell
