#pragma once

#include <QLineEdit>

namespace vantrell {

/// Whether the focus comes or goes because the user moves on, rather than for a menu or for
/// another window.
bool IsMoveWithinWindow(const QFocusEvent &event);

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
