#pragma once

#include "platform/desktop/message_box.h"

#include <QColor>
#include <QFont>
#include <QPointer>

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <optional>

namespace vantrell {

/// Answers the real modal boxes in the order in which they were expected. The test fails on a
/// box that differs, was not expected or never came. An empty answer cancels the box.
class ModalAnswers : public QObject
{
public:
    /// A QString, or a matcher such as TextContaining().
    using Text = testing::Matcher<QString>;

    ModalAnswers();
    ~ModalAnswers() override;

    /// Without an answer the default button is pressed.
    void ExpectMessage(const Text &text, MessageStyle style, const QString &title,
                       std::optional<QMessageBox::StandardButton> answer = {});
    void ExpectMessage(const char *text, MessageStyle style, const QString &title,
                       std::optional<QMessageBox::StandardButton> answer = {});
    /// The shared error box, with a reason that contains this text.
    void ExpectError(const QString &reason = {});
    void ExpectInput(const QString &prompt, const QString &title,
                     const std::optional<QString> &answer);
    /// An empty filter is not checked, nor an empty name that the dialog offers first.
    void ExpectOpenFile(const QString &filter, const std::optional<QString> &answer);
    void ExpectSaveFile(const QString &filter, const std::optional<QString> &answer,
                        const QString &offered = {});
    void ExpectColor(std::optional<QColor> answer);
    void ExpectFont(const std::optional<QFont> &answer);
    void ExpectPrinter(bool accept);
    /// Any modal dialog by its objectName; `drive` works it as a user would.
    void ExpectWindow(const QString &name, const std::function<void(QDialog &)> &drive);

    bool AllCame() const { return m_expected.empty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Expectation
    {
        QString Description;
        /// False when the box is of another sort.
        std::function<bool(QDialog &)> Answer;
    };

    template <typename Box>
    void Expect(const QString &description, std::function<void(Box &)> answer);
    void ExpectFile(bool saving, const QString &filter, const std::optional<QString> &answer,
                    const QString &offered = {});
    void AnswerNext(QDialog &dialog);

    std::deque<Expectation> m_expected;
};

ModalAnswers::Text TextContaining(const QString &part);

} // namespace vantrell
