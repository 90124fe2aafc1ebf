#pragma once

#include "platform/pictures/effects/effect_image.h"
#include "player/elements/element.h"

namespace vantrell {

/// Shows Image numbers. One that cannot be read brings no new picture.
class ImageElement : public Element
{
public:
    using Element::Element;

    QWidget &Widget() override { return m_image; }
    void Present(int number) override;
    void OfferReadAhead(std::unique_ptr<PictureReadAhead> picture) override;
    void Reset() override;
    bool EditsOnAnyOtherButton() const override { return true; }

private:
    QImage Load(const QString &file);

    EffectImage m_image;
    std::unique_ptr<PictureReadAhead> m_readAhead;
};

} // namespace vantrell
