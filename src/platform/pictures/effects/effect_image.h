#pragma once

#include "platform/pictures/effects/effect_widget.h"
#include "platform/pictures/effects/stretched_picture.h"

#include <QImage>

namespace vantrell {

/// Shows a picture stretched to its rectangle.
class EffectImage : public EffectWidget
{
    Q_OBJECT

public:
    explicit EffectImage(QWidget *parent = nullptr);

    /// A null picture shows nothing.
    void SetPicture(const QImage &picture);
    const QImage &Picture() const { return m_picture.Original(); }

protected:
    void PaintContent(QPainter &painter, const QRect &exposed) override;

private:
    StretchedPicture m_picture;
};

} // namespace vantrell
