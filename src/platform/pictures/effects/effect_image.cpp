#include "platform/pictures/effects/effect_image.h"

namespace vantrell {

EffectImage::EffectImage(QWidget *parent) : EffectWidget(parent) {}

void EffectImage::SetPicture(const QImage &picture)
{
    PrepareContentChange(IsOpaque(picture));
    m_picture = StretchedPicture(picture);
}

void EffectImage::PaintContent(QPainter &painter, const QRect &)
{
    m_picture.Paint(painter, rect());
}

} // namespace vantrell
