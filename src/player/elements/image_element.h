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
    void Reset() override;

private:
    EffectImage m_image;
};

} // namespace vantrell
