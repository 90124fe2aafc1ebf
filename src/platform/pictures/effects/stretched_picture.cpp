#include "platform/pictures/effects/stretched_picture.h"

#include <QPainter>

namespace vantrell {

namespace {

constexpr qint64 MostPixelsKept = 32'000'000;

} // namespace

void StretchedPicture::Paint(QPainter &painter, const QRect &area)
{
    if (m_picture.isNull() || area.isEmpty())
        return;
    const qreal ratio = painter.device()->devicePixelRatio();
    const QSize pixels = area.size() * ratio;
    if (qint64(pixels.width()) * pixels.height() > MostPixelsKept) {
        // Only a little of such an area is on the screen, and the painter stretches just that.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, m_picture);
        return;
    }
    if (m_stretched.size() != pixels) {
        // Qt scales these two smoothly, and draws an opaque one with a plain copy.
        const QImage::Format format = m_picture.hasAlphaChannel()
                                          ? QImage::Format_ARGB32_Premultiplied
                                          : QImage::Format_RGB32;
        m_stretched = m_picture.convertedTo(format).scaled(pixels, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation);
    }
    painter.drawImage(QRectF(area.topLeft(), QSizeF(pixels) / ratio), m_stretched);
}

} // namespace vantrell
