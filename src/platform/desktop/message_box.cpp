#include "platform/desktop/message_box.h"

#include "platform/desktop/files.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/waiting.h"
#include "platform/desktop/windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QShowEvent>

namespace vantrell {

namespace {

constexpr int IconBits = 0x70;
constexpr int ButtonBits = 0x0F;
constexpr int YesNoButtons = 4;
constexpr int TryAgainButtons = 6;
constexpr int SecondIsDefault = 0x100;

// In pixels; leaves room for a long title.
constexpr int PromptWidth = 380;

// Left alone, a box would come up over the active window, often the small one in the corner.
template <typename Box>
class Centered : public Box
{
protected:
    void showEvent(QShowEvent *event) override
    {
        Box::showEvent(event);
        if (!event->spontaneous())
            this->move(ToPixels(CenteredOnScreen(ToTwips(this->size())).topLeft()));
    }
};

// A question of Yes or No must get one of them: neither Esc nor the close box may stand for No.
// Some window managers draw a close box whatever a window asks for, so that one does nothing.
// A minimised box would take its owner along and leave nothing on the screen to answer.
class MessageWindow : public Centered<QMessageBox>
{
public:
    explicit MessageWindow(bool mustAnswer) : m_mustAnswer(mustAnswer)
    {
        OmitMinimiseAndMaximise(*this, mustAnswer ? CloseBox::Hidden : CloseBox::Shown);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!m_mustAnswer || !event->matches(QKeySequence::Cancel))
            QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent *event) override
    {
        if (m_mustAnswer)
            event->ignore();
        else
            QMessageBox::closeEvent(event);
    }

private:
    bool m_mustAnswer;
};

struct Choice
{
    QMessageBox::StandardButton Answer;
    const char *Caption;
};

// Custom buttons keep the answer that they stand for here.
constexpr const char *AnswerProperty = "answer";

// In this order from left to right.
constexpr Choice TryAgainChoices[] = {{QMessageBox::Cancel, "Cancel"},
                                      {QMessageBox::Retry, "Try Again"},
                                      {QMessageBox::Ignore, "Continue"}};

QMessageBox::Icon IconOf(int style)
{
    switch (MessageStyle(style & IconBits)) {
    case MessageStyle::Critical:
        return QMessageBox::Critical;
    case MessageStyle::Question:
        return QMessageBox::Question;
    case MessageStyle::Exclamation:
        return QMessageBox::Warning;
    case MessageStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Each desktop's layout would sort standard buttons by their roles; actions keep their order.
void AddTryAgainButtons(QMessageBox &box)
{
    for (const Choice &choice : TryAgainChoices) {
        box.addButton(choice.Caption, QMessageBox::ActionRole)
            ->setProperty(AnswerProperty, int(choice.Answer));
    }
    QAbstractButton *cancel = box.buttons().constFirst();
    box.setDefaultButton(qobject_cast<QPushButton *>(cancel));
    box.setEscapeButton(cancel);
}

void AddButtons(QMessageBox &box, int style)
{
    switch (style & ButtonBits) {
    case YesNoButtons:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(style & SecondIsDefault ? QMessageBox::No : QMessageBox::Yes);
        break;
    case TryAgainButtons:
        AddTryAgainButtons(box);
        break;
    default:
        box.setDefaultButton(box.addButton(QMessageBox::Ok));
    }
}

// The box itself reckons with neither a bold title nor the caption bar's buttons.
void MakeRoomForTitle(QMessageBox &box)
{
    const int width = ToPixels(CaptionWidth(box));
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), 0, 0, 1, -1);
}

} // namespace

QMessageBox::StandardButton AnswerOf(const QMessageBox &box, const QAbstractButton *button)
{
    const QVariant answer = button ? button->property(AnswerProperty) : QVariant();
    return answer.isValid() ? QMessageBox::StandardButton(answer.toInt())
                            : box.standardButton(const_cast<QAbstractButton *>(button));
}

QAbstractButton *ButtonOf(const QMessageBox &box, QMessageBox::StandardButton answer)
{
    for (QAbstractButton *button : box.buttons()) {
        if (AnswerOf(box, button) == answer)
            return button;
    }
    return nullptr;
}

QMessageBox::StandardButton ShowMessage(const QString &text, MessageStyle style,
                                        const QString &title, const std::stop_token &stop)
{
    MessageWindow box((int(style) & ButtonBits) == YesNoButtons);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    box.setTextFormat(Qt::PlainText);
    box.setText(WithLf(text));
    box.setIcon(IconOf(int(style)));
    AddButtons(box, int(style));
    MakeRoomForTitle(box);
    RunModal(box, stop);
    return AnswerOf(box, box.clickedButton());
}

std::optional<QString> AskText(const QString &prompt, const QString &title, const QString &proposal,
                               const std::stop_token &stop)
{
    Centered<QInputDialog> box;
    box.setWindowTitle(title);
    box.setLabelText(WithLf(prompt));
    box.setTextValue(proposal);
    auto *label = box.findChild<QLabel *>();
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(PromptWidth);
    // The box makes its field the label's buddy as it appears, which would swallow an ampersand.
    label->setText(label->text().replace('&', "&&"));
    // The box lays itself out as it is first measured, in a layout that would let it grow as wide
    // as the user likes.
    const QSize size = box.sizeHint();
    box.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    FixFrame(box, ToTwips(size));
    if (RunModal(box, stop) != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

} // namespace vantrell
