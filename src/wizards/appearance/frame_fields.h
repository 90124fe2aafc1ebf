#pragma once

#include "wizards/controls/fields.h"

#include <QPlainTextEdit>

#include <optional>

namespace vantrell {

/// A one-line field of a frame. Enter ends here, and presses no button of the window.
class FrameField : public TextField
{
public:
    using TextField::TextField;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

/// A field for a position or a size.
class TwipsField : public FrameField
{
public:
    using FrameField::FrameField;

    void SetValue(int value);
    /// The number at the start of the text. Throws Failure when it cannot be stored.
    int Value() const;
    /// Like Value(), but the whole text must be a number.
    int StrictValue() const;
    /// Shows and answers the strict value or, without one, the value that was set last.
    int Settle();

private:
    int m_lastValue = 0;
};

/// A field of several lines that selects its whole text when it gets the focus.
class LinesField : public QPlainTextEdit
{
public:
    /// The field takes no `refused` character, typed or pasted.
    explicit LinesField(std::optional<QChar> refused = {});

    /// With CR LF line breaks.
    QString Text() const;
    void SetText(const QString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    QString Accepted(QString text) const;

    std::optional<QChar> m_refused;
};

} // namespace vantrell
