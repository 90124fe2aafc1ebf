#pragma once

#include "core/edge_drag.h"

#include <QCursor>
#include <QObject>

#include <optional>

class QMouseEvent;

namespace vantrell {

class Element;
class Project;

/// Answers the mouse on an element: the hand over what can be clicked, the click, and the
/// right-drag that moves or resizes the number in the project.
class ElementInput : public QObject
{
    Q_OBJECT

public:
    ElementInput(Element &element, Project &project);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool Press(QWidget &under, const QMouseEvent &event);
    void Move(QWidget &under, const QMouseEvent &event);
    void BeginEdit(QWidget &under, const QMouseEvent &event);
    void EndEdit();

    struct LayoutEdit
    {
        EdgeDrag Drag;
        QWidget *Grabbed;
        QCursor FormerPointer;
    };

    Element &m_element;
    Project &m_project;
    std::optional<LayoutEdit> m_edit;
};

} // namespace vantrell
