#include "core/progress_dial.h"

#include "core/art.h"
#include "platform/desktop/painted_ahead.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/waiting.h"
#include "platform/desktop/windows.h"
#include "platform/desktop/x11.h"

#include <QCloseEvent>
#include <QPainter>

#include <cmath>

namespace vantrell {

namespace {

constexpr QSize DialSize(2385, 3435);
constexpr QPointF Pivot(1100, 3210);
constexpr QRect LabelArea(150, 900, 2085, 1050);

} // namespace

QLineF NeedleAt(double percent)
{
    const double angle = percent / -32;
    const QPointF needle(-1100 * std::cos(angle) + 120 * std::sin(angle),
                         1100 * std::sin(angle) + 120 * std::cos(angle));
    return {Pivot, Pivot + needle};
}

ProgressDial::ProgressDial(QWidget &owner, const QString &label)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint), m_opener(OpenerOfBox(&owner)),
      m_label(label), m_face(ArtPicture("dial"))
{
    setObjectName("Percent");
    setAccessibleName(label);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(ToPixels(DialSize));
    move(ToPixels(CenteredOver(owner, DialSize).topLeft()));
    SetOwner(*this, &owner);
    // The first step, such as reading a large file, may come before any events run.
    PaintAhead(*this);
    show();
}

ProgressDial::~ProgressDial()
{
    // Qt ignores a window's getting the focus behind a modal one. If the dial then goes before the
    // window manager has shown it, no window would count as active and no shortcut would work.
    hide();
    x11::RepeatFocusIn();
    ReturnKeyboard(m_opener, *this);
}

void ProgressDial::ShowProgress(double percent)
{
    m_percent = percent;
    update();
    YieldToEvents();
}

void ProgressDial::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_face);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    painter.setPen(Qt::black);
    const QRect area = ToPixels(LabelArea);
    // Of a long path the end matters most; two widths of text never wrap to more lines than fit.
    const QString label =
        painter.fontMetrics().elidedText(m_label, Qt::ElideLeft, 2 * area.width());
    QTextOption wrapping(Qt::AlignCenter);
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(area, label, wrapping);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    painter.setPen(QPen(NeedleColor, ToTwips(3), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(NeedleAt(m_percent));
}

void ProgressDial::closeEvent(QCloseEvent *event)
{
    event->setAccepted(!event->spontaneous());
}

} // namespace vantrell
