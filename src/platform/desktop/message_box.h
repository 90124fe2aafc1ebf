#pragma once

#include <QMessageBox>

#include <optional>
#include <stop_token>

// The boxes show their text literally, never as markup. A stop closes them unanswered. A box that
// asks Yes or No takes no other answer: Esc and its caption bar do not close it.

namespace vantrell {

/// The sum of an icon (16, 32, 48, 64), a button set (0, 4, 6) and 256 for "second is default".
enum class MessageStyle {
    Plain = 0,
    PlainYesNo = 4,
    Critical = 16,
    Question = 32,
    QuestionYesNo = 36,
    Exclamation = 48,
    ExclamationYesNo = 52,
    ExclamationTryAgain = 54,
    Information = 64,
    QuestionNoByDefault = 292,
};

/// Answers the pressed button. Without a title the box shows the program's name.
QMessageBox::StandardButton ShowMessage(const QString &text, MessageStyle style,
                                        const QString &title = {},
                                        const std::stop_token &stop = {});

/// The answer that a button of a shown box stands for, and the other way round.
QMessageBox::StandardButton AnswerOf(const QMessageBox &box, const QAbstractButton *button);
QAbstractButton *ButtonOf(const QMessageBox &box, QMessageBox::StandardButton answer);

/// Asks for one line of text; empty when cancelled.
std::optional<QString> AskText(const QString &prompt, const QString &title,
                               const QString &proposal = {}, const std::stop_token &stop = {});

} // namespace vantrell
