#include "platform/pictures/effects/effect_label.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vantrell {

namespace {

constexpr int LineFlags = Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextDontClip;

} // namespace

EffectLabel::EffectLabel(QWidget *parent) : EffectWidget(parent) {}

void EffectLabel::SetText(const QString &text, const QFont &font, const QColor &color)
{
    PrepareContentChange(false);
    m_picture = StretchedPicture();
    m_text = text;
    m_lines = QString(text).replace("\r\n", "\n").split('\n');
    m_font = font;
    m_color = color;
    resize(TextSize());
}

void EffectLabel::SetPicture(const QImage &picture)
{
    PrepareContentChange(IsOpaque(picture));
    m_picture = StretchedPicture(picture);
    m_text.clear();
    m_lines.clear();
}

void EffectLabel::PaintContent(QPainter &painter, const QRect &exposed)
{
    m_picture.Paint(painter, rect());
    painter.setFont(m_font);
    painter.setPen(m_color);
    const int spacing = std::max(QFontMetrics(m_font).lineSpacing(), 1);
    // Accents and tails can reach into the neighbouring lines.
    const int first = std::max(exposed.top() / spacing - 1, 0);
    const int last = std::min(exposed.bottom() / spacing + 1, int(m_lines.size()) - 1);
    for (int line = first; line <= last; ++line)
        painter.drawText(QRect(0, line * spacing, width(), spacing), LineFlags, m_lines[line]);
}

QSize EffectLabel::TextSize() const
{
    const QFontMetrics metrics(m_font);
    int widest = 0;
    for (const QString &line : m_lines) {
        if (line.isEmpty())
            continue;
        // A slanted last letter leans out of its own width.
        const int overhang = std::max(-metrics.rightBearing(line.back()), 0);
        widest = std::max(widest, metrics.size(LineFlags, line).width() + overhang);
    }
    const qint64 height = qint64(m_lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    return {widest, int(std::min<qint64>(height, QWIDGETSIZE_MAX))};
}

} // namespace vantrell
