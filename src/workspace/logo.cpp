#include "workspace/logo.h"

#include "core/art.h"

#include <QPainter>

#include <chrono>

namespace vantrell {

namespace {

constexpr int LastFrame = 8;
constexpr QSize FrameSize(32, 32); // in pixels
constexpr std::chrono::milliseconds FrameTime(500);

} // namespace

Logo::Logo()
{
    setObjectName("Logo");
    setAccessibleName("Start page");
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(FrameSize);

    m_timer.setObjectName("Timer1");
    m_timer.setInterval(FrameTime);
    m_timer.callOnTimeout(this, &Logo::Advance);
}

void Logo::SetAnimated(bool animated)
{
    if (animated)
        m_timer.start();
    else
        m_timer.stop();
}

void Logo::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, ArtPicture(QString("logo/%1").arg(m_frame)));
}

void Logo::Advance()
{
    if (m_frame == 0 || m_frame == LastFrame)
        m_step = m_frame == 0 ? 1 : -1;
    m_frame += m_step;
    update();
}

} // namespace vantrell
