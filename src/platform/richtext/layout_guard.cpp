#include "platform/richtext/layout_guard.h"

#include <algorithm>
#include <utility>

namespace vantrell {

namespace {

constexpr double GreatestHeight = 8'000'000;
constexpr double NarrowLine = 150;

// A character costs 1.
constexpr qsizetype CostOfTab = 32;
constexpr qsizetype MostCost = 8000;

/// The side of a square that holds a character or a picture.
double SideOf(const QTextCharFormat &format)
{
    constexpr double MostPixelsPerPoint = 2;
    const QTextImageFormat picture = format.toImageFormat();
    return std::max(
        {picture.width(), picture.height(), MostPixelsPerPoint * format.fontPointSize()});
}

double LineHeight(const QTextBlockFormat &paragraph, double side)
{
    return std::max(paragraph.lineHeight(side, 1), side);
}

} // namespace

bool LayoutGuard::IsFull() const
{
    return m_height > GreatestHeight;
}

void LayoutGuard::BeginParagraph(const QTextCursor &cursor)
{
    const QTextBlockFormat paragraph = cursor.blockFormat();
    m_paragraphCost = 0;
    m_height += paragraph.topMargin() + paragraph.bottomMargin()
                + LineHeight(paragraph, SideOf(cursor.blockCharFormat()));
}

void LayoutGuard::Insert(QTextCursor &cursor, const QString &text, const QTextCharFormat &format)
{
    const double side = SideOf(format);
    const double lineHeight = LineHeight(cursor.blockFormat(), side);
    const double shareOfLine = std::min(side / NarrowLine, 1.0);
    QString piece;
    for (const QChar character : text) {
        m_height += lineHeight * (character == QChar::LineSeparator ? 1 : shareOfLine);
        if (IsFull())
            break;
        piece += character;
        m_paragraphCost += character == '\t' ? CostOfTab : 1;
        if (MustBreakAfter(character)) {
            cursor.insertText(std::exchange(piece, {}), format);
            cursor.insertBlock();
            BeginParagraph(cursor);
        }
    }
    cursor.insertText(piece, format);
}

bool LayoutGuard::MustBreakAfter(QChar character) const
{
    // The end of a word is worth waiting for.
    const qsizetype limit = character.isSpace() ? MostCost : 2 * MostCost;
    return m_paragraphCost > limit && !character.isHighSurrogate();
}

} // namespace vantrell
