#include "wizards/number_appender.h"

#include "platform/desktop/message_box.h"

namespace vantrell {

namespace {

constexpr int MaxHypertextPages = 100;

} // namespace

void Refusal::Show() const
{
    ShowMessage(Text, MessageStyle::Exclamation, Title);
}

std::optional<Refusal> NumberRefusal(const NumberTable &table)
{
    if (table.NumberCount < MaxNumbers)
        return std::nullopt;
    return Refusal{"Do not make over 500 number !\r\n"
                   "Please use SHW file linking (run c:\\test2.shw)",
                   "Sorry."};
}

NumberAppender::NumberAppender(NumberTable &table, Pages pages) : m_table(table), m_pages(pages) {}

std::optional<Refusal> NumberAppender::PageRefusal(const QString &file) const
{
    const int page = PageFor(PageFamilyOf(file));
    if (page > MaxHypertextPages && FileKindOf(file) == FileKind::Hypertext)
        return Refusal{"Hypertext Do not make over 100 Page.", "Information"};
    if (page > MaxPages)
        return Refusal{"Do not make over 500 Page.", "Information"};
    return std::nullopt;
}

void NumberAppender::Append(const NumberSettings &settings)
{
    Q_ASSERT(!NumberRefusal(m_table) && !PageRefusal(settings.Number.File));
    const PageFamily family = PageFamilyOf(settings.Number.File);
    NumberRecord &record = m_table.Numbers[++m_table.NumberCount];
    record = settings.Number;
    record.Page = PageFor(family);
    if (family == PageFamily::None)
        return;

    // A number without text settings must not wipe those of the page that it joins.
    const bool joinsPage = m_sharedPages.contains(family);
    if (family == PageFamily::Text && !(joinsPage && settings.TextPage == TextPageRecord()))
        m_table.TextPages[record.Page] = settings.TextPage;
    m_table.PageCount(family) = record.Page;
    if (m_pages == Pages::OnePerFamily)
        m_sharedPages[family] = record.Page;
}

int NumberAppender::PageFor(PageFamily family) const
{
    if (family == PageFamily::None)
        return 0;
    const auto shared = m_sharedPages.find(family);
    return shared != m_sharedPages.end() ? shared->second : m_table.PageCount(family) + 1;
}

} // namespace vantrell
