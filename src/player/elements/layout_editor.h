#pragma once

#include "core/edge_drag.h"

#include <QCursor>
#include <QObject>

#include <optional>

class QMouseEvent;
class QWidget;

namespace vantrell {

class Element;
class Project;

/// Moves or resizes one element of a screen at a time with the mouse, for the number in the
/// project. However the edit began, only the right button carries it on and ends it, wherever on
/// the screen the pointer is; until then the elements take no clicks.
class LayoutEditor : public QObject
{
    Q_OBJECT

public:
    LayoutEditor(QWidget &screen, Project &project);

    void Begin(Element &element, QWidget &under, const QMouseEvent &event);
    /// Takes a mouse event on the screen or on one of its elements. True when it belongs to the
    /// edit under way.
    bool Take(const QMouseEvent &event);
    /// Keeps the element where it is now.
    void End();
    /// Forgets the edit, which leaves the project as it is.
    void Drop();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Edit
    {
        Element *Edited;
        EdgeDrag Drag;
        QWidget *Grabbed;
        QCursor FormerPointer;
    };

    QWidget &m_screen;
    Project &m_project;
    std::optional<Edit> m_edit;
};

} // namespace vantrell
