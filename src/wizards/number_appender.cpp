#include "wizards/number_appender.h"

#include "platform/desktop/message_box.h"

#include <algorithm>

namespace vantrell {

namespace {

constexpr int MaxHypertextPages = 100;

bool IsTextPageInUse(const NumberTable &table, int page)
{
    const auto first = table.Numbers.begin() + 1;
    return std::any_of(first, first + table.NumberCount, [page](const NumberRecord &number) {
        return number.Page == page && PageFamilyOf(number.File) == PageFamily::Text;
    });
}

/// Writes what the number's kind keeps on a text page, and leaves the rest to the other numbers.
void JoinTextPage(const NumberSettings &settings, TextPageRecord &page)
{
    const TextPageRecord &own = settings.TextPage;
    switch (settings.Number.Kind()) {
    case FileKind::Text:
        page.Italic = own.Italic;
        page.Bold = own.Bold;
        page.Strikethru = own.Strikethru;
        page.Underline = own.Underline;
        page.FontName = own.FontName;
        page.FontSize = own.FontSize;
        page.ForeColor = own.ForeColor;
        break;
    case FileKind::Database:
        page.DbSource = own.DbSource;
        page.DbConnect = own.DbConnect;
        break;
    case FileKind::Information:
        page.MessageIcon = own.MessageIcon;
        break;
    case FileKind::Question:
        page.QuestionText = own.QuestionText;
        break;
    case FileKind::Command:
        page.CommandText = own.CommandText;
        break;
    default:
        break;
    }
}

// A page is in use when a batch shares it, or when the total was set below the pages in use.
void StoreTextPage(NumberTable &table, int page, const NumberSettings &settings)
{
    if (IsTextPageInUse(table, page))
        JoinTextPage(settings, table.TextPages[page]);
    else
        table.TextPages[page] = settings.TextPage;
}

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
    const int page = PageFor(family);
    if (family == PageFamily::Text)
        StoreTextPage(m_table, page, settings);
    NumberRecord &record = m_table.Numbers[++m_table.NumberCount];
    record = settings.Number;
    record.Page = page;
    if (family == PageFamily::None)
        return;

    m_table.PageCount(family) = page;
    if (m_pages == Pages::OnePerFamily)
        m_sharedPages[family] = page;
}

int NumberAppender::PageFor(PageFamily family) const
{
    if (family == PageFamily::None)
        return 0;
    const auto shared = m_sharedPages.find(family);
    return shared != m_sharedPages.end() ? shared->second : m_table.PageCount(family) + 1;
}

} // namespace vantrell
