#pragma once

#include <QObject>

class QMouseEvent;
class QWidget;

namespace vantrell {

class Element;
class LayoutEditor;

/// Answers the mouse on an element: the hand over what can be clicked, the click, and the start
/// of a layout edit.
class ElementInput : public QObject
{
    Q_OBJECT

public:
    ElementInput(Element &element, LayoutEditor &editor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool Press(QWidget &under, const QMouseEvent &event);
    void Move(QWidget &under, const QMouseEvent &event);

    Element &m_element;
    LayoutEditor &m_editor;
};

} // namespace vantrell
