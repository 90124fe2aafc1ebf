#include "workspace/status_bar.h"

#include "platform/desktop/controls.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/twips.h"
#include "workspace/click_mode.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace vantrell {

namespace {

constexpr int MessageWidth = 5145;
constexpr int PositionWidth = 1440;
constexpr int Gap = 2;     // in pixels
constexpr int Padding = 4; // in pixels

// One line in a bevel. A text that is too long loses its middle, so a path keeps its file name.
class Panel : public QLabel
{
public:
    QSize sizeHint() const override { return {0, fontMetrics().height() + Padding + Gap}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect room = contentsRect().adjusted(Padding, 0, -Padding, 0);
        painter.drawText(room, Qt::AlignVCenter | Qt::TextSingleLine,
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width()));
    }
};

} // namespace

StatusBar::StatusBar()
{
    setObjectName("StatusBar1");
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Gap, 0, Gap, Gap);
    row->setSpacing(Gap);
    m_message = AddPanel(1, HintOf(ClickMode::Numbering), MessageWidth);
    m_x = AddPanel(2, "x", PositionWidth);
    m_y = AddPanel(3, "y", PositionWidth);
}

void StatusBar::SetMessage(const QString &text)
{
    m_message->setText(text);
}

void StatusBar::SetPositionTexts(const QString &x, const QString &y)
{
    m_x->setText(x);
    m_y->setText(y);
}

void StatusBar::ShowPosition(QPoint position)
{
    SetPositionTexts(QString("X : %1").arg(position.x()), QString("Y : %1").arg(position.y()));
}

void StatusBar::SetCompact(bool compact)
{
    m_x->setHidden(compact);
    m_y->setHidden(compact);
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease || !isEnabled())
        return false;
    if (watched == m_message)
        ToggleInformationBox();
    else
        emit PositionClicked(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    return true;
}

QLabel *StatusBar::AddPanel(int index, const QString &text, int twips)
{
    auto *panel = MakeNamed<Panel>(IndexedName("Panels", index));
    panel->setTextFormat(Qt::PlainText);
    panel->setText(text);
    panel->setToolTip(text);
    panel->setFrameStyle(int(QFrame::Panel) | QFrame::Sunken);
    panel->installEventFilter(this);
    static_cast<QBoxLayout *>(layout())->addWidget(panel, ToPixels(twips));
    return panel;
}

void StatusBar::ToggleInformationBox()
{
    const bool on = m_message->frameShadow() == QFrame::Sunken;
    m_message->setFrameShadow(on ? QFrame::Raised : QFrame::Sunken);
    emit InformationBoxSwitched(on);
    if (on)
        ShowMessage("Show information box when number run.", MessageStyle::Information,
                    "Information");
}

} // namespace vantrell
