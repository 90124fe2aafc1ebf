#include "wizards/appearance/frame_fields.h"

#include "core/number_text.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"

#include <QKeyEvent>
#include <QMimeData>

namespace vantrell {

namespace {

int RequireInt16(double value)
{
    if (const auto fitting = ToInt16(value))
        return *fitting;
    throw Failure("Overflow: a position or size must lie between -32768 and 32767.");
}

} // namespace

void FrameField::keyPressEvent(QKeyEvent *event)
{
    TextField::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}

void TwipsField::SetValue(int value)
{
    m_lastValue = value;
    setText(QString::number(value));
}

int TwipsField::Value() const
{
    return RequireInt16(NumericValue(text()));
}

int TwipsField::StrictValue() const
{
    if (const auto value = StrictNumericValue(text()))
        return RequireInt16(*value);
    throw Failure("A position or size must be a number.");
}

int TwipsField::Settle()
{
    SkipOnFailure([this] { m_lastValue = StrictValue(); });
    SetValue(m_lastValue);
    return m_lastValue;
}

LinesField::LinesField(std::optional<QChar> refused) : m_refused(refused)
{
    setTabChangesFocus(true);
    setLineWrapMode(NoWrap);
}

QString LinesField::Text() const
{
    return WithCrLf(Accepted(toPlainText()));
}

void LinesField::SetText(const QString &text)
{
    setPlainText(WithLf(text));
}

void LinesField::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    // Back from another window, the next key must not wipe out a text that is half written.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        SelectAllOnFocus(*this, *event);
}

void LinesField::keyPressEvent(QKeyEvent *event)
{
    if (Accepted(event->text()) == event->text())
        QPlainTextEdit::keyPressEvent(event);
}

void LinesField::insertFromMimeData(const QMimeData *source)
{
    insertPlainText(Accepted(source->text()));
}

QString LinesField::Accepted(QString text) const
{
    return m_refused ? text.remove(*m_refused) : text;
}

} // namespace vantrell
