#include "wizards/numbering/preview_board.h"

#include "core/gradient.h"

#include <QPainter>

namespace vantrell {

void PreviewBoard::SetBackground(const QColor &color, FadeFlags fade)
{
    m_color = color;
    m_fade = fade;
    update();
}

void PreviewBoard::SetPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PreviewBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    PaintGradient(painter, m_fade);
    painter.drawImage(0, 0, m_picture);
}

} // namespace vantrell
