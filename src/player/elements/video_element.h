#pragma once

#include "platform/media/clip_element.h"
#include "player/elements/element.h"
#include "player/end_action.h"

namespace vantrell {

/// Plays Video numbers. A click on one without a click action stops it or plays it again.
class VideoElement : public Element
{
public:
    explicit VideoElement(const ShowContext &context);

    QWidget &Widget() override { return m_clip; }
    void Present(int number) override;
    void Reset() override;
    bool IsClickableAt(QPoint) const override { return true; }
    void Click(QPoint point) override;

private:
    void EndPlay();

    ClipElement m_clip;
    EndAction m_endAction{Context()};
};

} // namespace vantrell
