#pragma once

#include "platform/richtext/text_style.h"

#include <array>

// A hypertext page file is 23 lines of header and then any number of pages, each under a heading
// such as "###Contents". Its lines end with CR LF, as ReadTextFile() gives them.

namespace vantrell {

inline constexpr QStringView TitleMarks = u"###";
inline constexpr QStringView LinkMarks = u"##";

/// A value that cannot be understood is left out.
struct PageHeader
{
    /// For plain text, for words marked "##" and for words marked "###".
    std::array<TextStyle, 3> Styles;
    std::optional<QColor> BackColor;
    QString BackPicture; ///< a stored path; empty for none
};

/// Takes the header off a file's text and leaves the body. Throws Failure when there are too few
/// lines, and the text then stays whole.
PageHeader ParseHypertextHeader(QString &text);

/// The page of the first heading that begins with the name, letter case and blanks counting; so
/// the empty name gives the first page. A body without headings is one page. Throws Failure.
QStringView GetHypertextPage(QStringView body, const QString &name);

/// Cuts a blank, a line break (as a CR alone) or a word off the front of a text that is not empty.
/// Blanks between two "|" belong to the word.
QStringView NextHypertextToken(QStringView &text);

} // namespace vantrell
