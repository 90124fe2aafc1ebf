#pragma once

#include "base/code_page.h"
#include "platform/richtext/character_sets.h"

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QList>

namespace vantrell {

class RtfTokenizer;
struct RtfToken;

struct RtfFont
{
    QString Name;
    QFont::StyleHint Family = QFont::AnyStyle; ///< what stands in when the font is not installed
    std::optional<int> CodePage;
};

/// What a document declares before its text: fonts, colours and defaults.
class RtfHeader
{
public:
    /// Takes note of a control word that sets a default, and ignores any other.
    void Apply(const RtfToken &control);

    /// These two read the rest of the group that holds the table.
    void ReadFontTable(RtfTokenizer &tokens);
    void ReadColorTable(RtfTokenizer &tokens);

    /// The font of this number; without one, the default font.
    RtfFont Font(std::optional<int> number) const;

    /// Qt::NoBrush for the automatic colour and for a number that the table lacks.
    QBrush Color(int number) const { return m_colors.value(number); }

    /// Like Color(), but number 0 is "none" whatever the table says.
    QBrush Shading(int number) const { return number == 0 ? QBrush() : Color(number); }

    QString Decode(const QByteArray &bytes, const RtfFont &font) const;

    /// In twips.
    int DefaultTabWidth() const { return m_defaultTabWidth; }

private:
    QHash<int, RtfFont> m_fonts;
    QList<QBrush> m_colors;
    int m_codePage = WesternCodePage;
    int m_defaultFont = 0;
    int m_defaultTabWidth = 720;
};

} // namespace vantrell
