#include "player/hypertext/hypertext_file.h"

#include "core/number_text.h"
#include "core/text_functions.h"
#include "platform/desktop/color_number.h"
#include "platform/desktop/failure.h"

#include <QStringList>

#include <algorithm>

namespace vantrell {

namespace {

constexpr qsizetype HeaderLines = 23;
constexpr double LargestFontSize = 2048;

std::optional<QColor> ColorOf(const QString &line)
{
    const auto number = StrictNumericValue(line);
    return number ? ColorFromNumber(*number) : std::nullopt;
}

std::optional<double> FontSizeOf(const QString &line)
{
    const auto size = StrictNumericValue(line);
    return size >= 1 && size <= LargestFontSize ? size : std::nullopt;
}

std::optional<QString> FontNameOf(const QString &line)
{
    return line.isEmpty() ? std::nullopt : std::optional(line);
}

TextStyle TakeStyle(QStringList &lines)
{
    return {.Italic = TruthValue(lines.takeFirst()),
            .Bold = TruthValue(lines.takeFirst()),
            .Strikethru = TruthValue(lines.takeFirst()),
            .Underline = TruthValue(lines.takeFirst()),
            .FontName = FontNameOf(lines.takeFirst()),
            .FontSize = FontSizeOf(lines.takeFirst()),
            .Color = ColorOf(lines.takeFirst())};
}

qsizetype WordLength(QStringView text)
{
    bool inLink = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || (text[i] == ' ' && !inLink))
            return i;
        if (text[i] == '|' && inLink)
            return i + 1;
        inLink = inLink || text[i] == '|';
    }
    return text.size();
}

} // namespace

PageHeader ParseHypertextHeader(QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    while (lines.size() < HeaderLines) {
        const qsizetype end = text.indexOf('\r', start);
        if (end < 0)
            throw Failure("The file is too short to be a hypertext file.");
        lines.append(WithoutLineBreaks(text.sliced(start, end - start)));
        start = end + 1;
    }
    text = text.mid(start + 1);
    return {.Styles = {TakeStyle(lines), TakeStyle(lines), TakeStyle(lines)},
            .BackColor = ColorOf(lines.takeFirst()),
            .BackPicture = lines.takeFirst()};
}

QStringView GetHypertextPage(QStringView body, const QString &name)
{
    const qsizetype firstHeading = body.indexOf(TitleMarks);
    if (firstHeading < 0)
        return body;
    const qsizetype heading = body.indexOf(TitleMarks.toString() + name);
    if (heading < 0)
        throw Failure("There is no page \"" + name + "\".");

    const qsizetype start = heading == firstHeading ? 0 : body.lastIndexOf('\n', heading) + 1;
    const qsizetype next = body.indexOf(TitleMarks, heading + TitleMarks.size());
    return body.first(next < 0 ? body.size() : next).sliced(start);
}

QStringView NextHypertextToken(QStringView &text)
{
    const QStringView token = text.first(std::max<qsizetype>(WordLength(text), 1));
    text = text.mid(token == u"\r" ? 2 : token.size());
    return token;
}

} // namespace vantrell
