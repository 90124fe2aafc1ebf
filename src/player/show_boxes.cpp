#include "player/show_boxes.h"

#include "core/art.h"
#include "core/text_functions.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/waiting.h"
#include "platform/desktop/windows.h"

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace vantrell {

namespace {

constexpr QSize ClickWaitSize(1620, 750);

class ClickWaitWindow : public QDialog
{
public:
    ClickWaitWindow()
    {
        setObjectName("waitcac");
        setWindowTitle("Click to continue");
        setCursor(Qt::PointingHandCursor);
        // Where the caption makes the window wider, the picture stays in its middle.
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(MakeArtLabel("picture", "click_to_continue"));
        FixFrame(*this, ClickWaitSize);
    }

    bool WasEscaped() const { return m_escaped; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (rect().contains(event->pos()))
            accept();
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        m_escaped = m_escaped || event->matches(QKeySequence::Cancel);
        QDialog::keyPressEvent(event);
    }

private:
    bool m_escaped = false;
};

void ShowHint(const QString &hint, const std::stop_token &stop)
{
    if (hint.isEmpty())
        ShowMessage("There are no helpful hints.", MessageStyle::Information, "Information", stop);
    else
        ShowMessage(hint, MessageStyle::Information, "Hint", stop);
}

} // namespace

void ShowInformation(const QString &text, int messageIcon, const std::stop_token &stop)
{
    const QList styles{MessageStyle::Plain, MessageStyle::Information, MessageStyle::Question,
                       MessageStyle::Exclamation, MessageStyle::Critical};
    ShowMessage(text, styles.value(messageIcon, MessageStyle::Plain), "Information", stop);
}

QString AskQuestion(const QuestionRecord &question, const std::stop_token &stop)
{
    for (;;) {
        const auto typed = AskText(question.Ask, "Question ", {}, stop);
        const QString reply = WithoutLineBreaks(typed.value_or(QString()));
        if (reply != "?")
            return reply == question.Answer ? question.IfTrue : question.IfFalse;
        ShowHint(question.Hint, stop);
    }
}

void WaitForClick(std::optional<QPoint> corner, const std::stop_token &stop,
                  const std::function<void()> &stopShow)
{
    ClickWaitWindow window;
    // It is placed by its size, which its caption may have made larger.
    window.move(
        ToPixels(corner ? *corner : ThirdWayDownScreen(OuterRectangle(window).size()).topLeft()));
    RunModal(window, stop);
    if (window.WasEscaped() && !stop.stop_requested())
        stopShow();
}

} // namespace vantrell
