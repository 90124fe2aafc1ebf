#pragma once

#include "wizards/number_settings.h"

#include <map>
#include <optional>

namespace vantrell {

/// Why no number can be made, in the words of the message box that says so.
struct Refusal
{
    QString Text;
    QString Title;

    void Show() const;
};

/// Nothing while the table has room for one more number.
std::optional<Refusal> NumberRefusal(const NumberTable &table);

/// Adds numbers to the end of a table and gives them their show pages.
class NumberAppender
{
public:
    enum class Pages {
        OnePerNumber,
        OnePerFamily, ///< all that this appender adds of a family share one new page
    };

    explicit NumberAppender(NumberTable &table, Pages pages = Pages::OnePerNumber);

    /// Nothing while there is a page for a number of this File; its ending is enough.
    std::optional<Refusal> PageRefusal(const QString &file) const;
    /// Adds a number against which there is neither refusal.
    void Append(const NumberSettings &settings);

private:
    int PageFor(PageFamily family) const;

    NumberTable &m_table;
    Pages m_pages;
    std::map<PageFamily, int> m_sharedPages;
};

} // namespace vantrell
