#include "player/elements/word_element.h"

#include "core/side_file.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/twips.h"

#include <cstdlib>

namespace vantrell {

namespace {

// In twips; lines end this far inside the element, clear of its scroll bar.
constexpr int RightInset = 300;

} // namespace

WordElement::WordElement(const ShowContext &context) : Element(context)
{
    m_box.setReadOnly(true);
    m_box.setFrameShape(QFrame::NoFrame);
    m_box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void WordElement::Present(int number)
{
    Place(number);
    Refit();
    const QString file = Record().File;
    if (const auto color = ReadRtfBackColor(file))
        m_box.SetBackColor(*color);
    m_box.show();
    SkipOnFailure([&] { m_box.LoadRichText(file, Context().Stop); });
}

void WordElement::Reset()
{
    m_box.hide();
    m_box.SetText({});
    m_box.SetBackColor(Qt::white);
}

void WordElement::Refit()
{
    m_box.SetRightMargin(std::abs(ToTwips(m_box.width()) - RightInset));
}

} // namespace vantrell
