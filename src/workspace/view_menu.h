#pragma once

#include <QMenu>

namespace vantrell {

class Project;

/// The canvas's popup menu: its preset rectangles, and the compact main window.
class ViewMenu : public QMenu
{
    Q_OBJECT

public:
    ViewMenu(const Project &project, QWidget *parent);

signals:
    /// The canvas window's size in twips; every preset lies in the middle of the screen.
    void SizeChosen(QSize size);
    void CompactChosen(bool compact);
};

} // namespace vantrell
