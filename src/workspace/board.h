#pragma once

#include "workspace/click_mode.h"
#include "workspace/number_icons.h"

#include <QWidget>

#include <optional>

namespace vantrell {

class Project;
class StatusBar;

/// The surface of the canvas: it shows the numbers' icons and takes the mouse.
class Board : public QWidget
{
    Q_OBJECT

public:
    Board(Project &project, StatusBar &status, QWidget *parent);

    ClickMode Mode() const { return m_mode; }
    void SetMode(ClickMode mode);

    /// Names a number in the status bar and outlines where it will be shown.
    void PointOut(int number);

    /// In twips.
    std::optional<QRect> Outline() const { return m_outline; }

    /// Takes up a number's icon. The next click puts it down; anywhere but on the board, and on
    /// Esc, it goes back.
    void BeginMove(int number);

signals:
    /// In a numbering mode; the point is twips.
    void NumberingPressed(QPoint point);
    void IconPressed(int number, QPoint globalPosition);
    void RightPressed(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Rebuild();
    void Hover(int number);
    void Drop(QPoint point);
    void SetOutline(std::optional<QRect> outline);

    Project &m_project;
    StatusBar &m_status;
    QPixmap m_tile;
    NumberIcons m_icons;
    ClickMode m_mode = ClickMode::Numbering;
    std::optional<QRect> m_outline;
    int m_moving = 0;
    int m_hovered = 0;
};

} // namespace vantrell
