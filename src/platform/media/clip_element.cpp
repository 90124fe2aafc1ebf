#include "platform/media/clip_element.h"

#include "platform/desktop/paths.h"
#include "platform/media/playback.h"

#include <QPainter>

namespace vantrell {

ClipElement::ClipElement(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_transport, &Transport::FrameChanged, this, qOverload<>(&QWidget::update));
    connect(&m_transport, &Transport::Ended, this, &ClipElement::Ended);
}

void ClipElement::Open(const QString &path, const std::stop_token &stop)
{
    // A missing file, too, ends the clip before it.
    Close();
    m_transport.Open({MediaSource::Type::Clip, RequireFile(path)}, stop);
}

void ClipElement::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (const QImage frame = m_transport.Frame(); frame.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), frame);
}

} // namespace vantrell
