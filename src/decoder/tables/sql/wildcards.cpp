#include "decoder/tables/sql/wildcards.h"

#include "decoder/refusal.h"

#include <QList>

namespace vantrell::decoder {

namespace {

// One for each character of the pattern, but one for a whole list.
QList<QStringView> ElementsOf(QStringView pattern)
{
    QList<QStringView> elements;
    while (!pattern.empty()) {
        const qsizetype size = pattern[0] == '[' ? pattern.indexOf(']') + 1 : 1;
        if (size == 0)
            throw Refusal("A pattern after LIKE has a [ without its ].");
        if (!pattern.startsWith(u"[]"))
            elements.append(pattern.first(size));
        pattern = pattern.sliced(size);
    }
    return elements;
}

bool IsListed(QChar character, QStringView list)
{
    while (!list.empty()) {
        const QStringView range = list.first(list.size() > 2 && list[1] == '-' ? 3 : 1);
        if (character >= range.front() && character <= range.back())
            return true;
        list = list.sliced(range.size());
    }
    return false;
}

bool Fits(QChar character, QStringView element)
{
    if (element.startsWith(u"[!") && element != u"[!]")
        return !IsListed(character, element.sliced(2).chopped(1));
    if (element[0] == '[')
        return IsListed(character, element.sliced(1).chopped(1));
    if (element[0] == '#')
        return character.isDigit();
    return element[0] == '?' || element[0] == character;
}

} // namespace

bool IsLike(const QString &text, const QString &pattern)
{
    const QString foldedPattern = pattern.toCaseFolded();
    const QList<QStringView> elements = ElementsOf(foldedPattern);

    // After a misfit only the last star needs to take one more character.
    qsizetype next = 0;
    qsizetype afterStar = -1;
    qsizetype starEnd = 0;
    for (qsizetype at = 0; at < text.size() || next < elements.size();) {
        const QStringView element = elements.value(next++);
        if (element == u"*") {
            afterStar = next;
            starEnd = at;
        } else if (!element.empty() && at < text.size() && Fits(text[at].toCaseFolded(), element)) {
            ++at;
        } else if (afterStar >= 0 && starEnd < text.size()) {
            next = afterStar;
            at = ++starEnd;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace vantrell::decoder
