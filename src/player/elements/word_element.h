#pragma once

#include "platform/richtext/rich_text_box.h"
#include "player/elements/element.h"

namespace vantrell {

/// Shows Word numbers, on the colour of their side file.
class WordElement : public Element
{
public:
    explicit WordElement(const ShowContext &context);

    QWidget &Widget() override { return m_box; }
    void Present(int number) override;
    void Reset() override;
    void Refit() override;
    bool IsClickableAt(QPoint) const override { return false; }

private:
    RichTextBox m_box;
};

} // namespace vantrell
