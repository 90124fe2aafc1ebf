#pragma once

#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace vantrell {

/// What every field does when the focus comes, unless it only returns from a menu.
template <typename Field>
void SelectAllOnFocus(Field &field, const QFocusEvent &event)
{
    // The press that brings the focus is still to come, and would drop the selection.
    if (event.reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, &field, &Field::selectAll);
    else if (event.reason() != Qt::PopupFocusReason)
        field.selectAll();
}

/// A one-line field that selects its whole text when it gets the focus.
class TextField : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    /// The focus went to another control, whether or not the text was changed.
    void FocusLost();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

/// A field that takes no typed letter, nor any other character from ":" to "z".
class NumberField : public TextField
{
    Q_OBJECT

public:
    using TextField::TextField;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace vantrell
