#pragma once

#include "platform/pictures/effects/effect_label.h"
#include "player/elements/element.h"
#include "player/elements/hypertext_document.h"

#include <memory>

namespace vantrell {

/// Shows Text and Hypertext numbers, and follows the links of the latter.
class LabelElement : public Element
{
public:
    using Element::Element;

    QWidget &Widget() override { return m_label; }
    void Present(int number) override;
    void Reset() override;
    void Refit() override;
    bool IsClickableAt(QPoint point) const override;
    void Click(QPoint point) override;
    bool EditsOnAnyOtherButton() const override { return true; }

private:
    using Document = std::shared_ptr<const HypertextDocument>;

    void PlaceText(int number);
    void PlaceHypertext(int number);
    /// Throws Failure, and the page that is shown then stays, links and all.
    void ShowPage(const HypertextDocument &document);

    QList<HypertextLink> LinksAt(QPoint point) const;
    void Follow(const HypertextLink &link, const Document &clicked);

    EffectLabel m_label;
    Document m_document; ///< none while the label shows plain text
    QList<Hotspot> m_hotspots;
};

} // namespace vantrell
