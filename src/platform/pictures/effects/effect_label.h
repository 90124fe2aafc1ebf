#pragma once

#include "platform/pictures/effects/effect_widget.h"
#include "platform/pictures/effects/stretched_picture.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>

namespace vantrell {

/// Shows either text over a transparent ground or a composed picture, whichever was set last.
class EffectLabel : public EffectWidget
{
    Q_OBJECT

public:
    explicit EffectLabel(QWidget *parent = nullptr);

    /// Shows the text as it is, never as markup, and takes its size. Lines end with CR LF or LF
    /// and are not wrapped; there is a tab stop every eight characters.
    void SetText(const QString &text, const QFont &font, const QColor &color);
    const QString &Text() const { return m_text; }
    const QFont &TextFont() const { return m_font; }
    const QColor &TextColor() const { return m_color; }

    /// Fills the label with a picture. The label keeps its size.
    void SetPicture(const QImage &picture);
    const QImage &Picture() const { return m_picture.Original(); }

protected:
    void PaintContent(QPainter &painter, const QRect &exposed) override;

private:
    QSize TextSize() const;

    QString m_text;
    QStringList m_lines;
    QFont m_font;
    QColor m_color;
    StretchedPicture m_picture;
};

} // namespace vantrell
