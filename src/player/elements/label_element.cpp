#include "player/elements/label_element.h"

#include "core/error_box.h"
#include "core/text_functions.h"
#include "platform/desktop/color_number.h"
#include "platform/desktop/files.h"
#include "platform/desktop/message_box.h"
#include "platform/pictures/effects/effect_names.h"
#include "script/interpreter.h"

namespace vantrell {

namespace {

constexpr double DefaultFontSize = 8.25;

QString ShownText(const QString &file, const MacroValues &values)
{
    QString text = "File not found !";
    SkipOnFailure([&] { text = ReadTextFile(file); });
    ReplaceAll(text, "\r\n\r\n", "\r\n \r\n");
    return SubstituteVariables(text, values);
}

QFont FontOf(const TextPageRecord &page)
{
    QFont font(page.FontName.isEmpty() ? "Arial" : page.FontName);
    font.setPointSizeF(page.FontSize > 0 ? page.FontSize : DefaultFontSize);
    font.setItalic(page.Italic);
    font.setBold(page.Bold);
    font.setStrikeOut(page.Strikethru);
    font.setUnderline(page.Underline);
    return font;
}

} // namespace

void LabelElement::Present(int number)
{
    if (Table().Numbers[number].Kind() == FileKind::Hypertext)
        PlaceHypertext(number);
    else
        PlaceText(number);
    if (!Context().IsOver())
        m_label.Reveal(ChooseTransition(Record().Effect), Record().Speed, Context().Stop);
}

void LabelElement::Reset()
{
    m_label.hide();
    m_label.SetPicture({});
    m_document.reset();
    m_hotspots.clear();
}

// A page is drawn afresh rather than stretched, so that its links stay where they are seen.
void LabelElement::Refit()
{
    if (m_document)
        SkipOnFailure([this] { ShowPage(*m_document); });
}

bool LabelElement::IsClickableAt(QPoint point) const
{
    return m_document ? !LinksAt(point).isEmpty() : Element::IsClickableAt(point);
}

void LabelElement::Click(QPoint point)
{
    if (!m_document) {
        Element::Click(point);
        return;
    }
    Context().Post([this, links = LinksAt(point), clicked = m_document] {
        for (const HypertextLink &link : links)
            Follow(link, clicked);
    });
}

void LabelElement::PlaceText(int number)
{
    Reset();
    Place(number);
    const TextPageRecord &page = Table().TextPageOf(number);
    m_label.SetText(ShownText(Record().File, Context().Values), FontOf(page),
                    ColorFromNumber(page.ForeColor).value_or(Qt::black));
}

void LabelElement::PlaceHypertext(int number)
{
    const auto document = HypertextDocument::Open(Table().Numbers[number].File, Context());
    if (Context().IsOver())
        return;
    Place(number);
    ReportOnFailure([&] { ShowPage(document); }, Context().Stop);
}

void LabelElement::ShowPage(const HypertextDocument &document)
{
    const HypertextPage page = document.Render(m_label.size(), m_label.devicePixelRatio());
    m_label.SetPicture(page.Picture);
    m_hotspots = page.Hotspots;
    m_document = std::make_shared<HypertextDocument>(document);
}

QList<HypertextLink> LabelElement::LinksAt(QPoint point) const
{
    QList<HypertextLink> links;
    for (const Hotspot &hotspot : m_hotspots) {
        if (hotspot.Contains(point))
            links.append(hotspot.Link);
    }
    return links;
}

void LabelElement::Follow(const HypertextLink &link, const Document &clicked)
{
    const auto jump = [&] {
        const HypertextDocument turned = clicked->TurnedTo(link.Argument, Context());
        if (m_document == clicked)
            ShowPage(turned);
    };
    // A click belongs to the page that it was made on.
    if (m_document != clicked)
        return;
    if (link.Kind == HypertextLink::Action::RunList)
        Context().Runner.RunList(link.Argument);
    else if (link.Kind == HypertextLink::Action::Jump)
        ReportOnFailure(jump, Context().Stop);
    else if (!link.Argument.trimmed().isEmpty())
        ShowMessage(link.Argument, MessageStyle::Information, "Information", Context().Stop);
}

} // namespace vantrell
