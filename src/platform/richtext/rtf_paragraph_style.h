#pragma once

#include <QTextBlockFormat>

namespace vantrell {

class RtfHeader;
struct RtfToken;

/// The paragraph formatting in force at one place in a document.
class RtfParagraphStyle
{
public:
    /// Follows a control word that formats paragraphs, and ignores any other.
    void Apply(const RtfToken &control);

    bool IsInTable() const { return m_inTable; }
    QTextBlockFormat Format(const RtfHeader &header) const;

private:
    void AddTab(int twips);
    void SetLineHeight(QTextBlockFormat &format) const;
    QList<QTextOption::Tab> TabStops(int lineStart, int indent, int defaultWidth) const;

    Qt::Alignment m_alignment = Qt::AlignLeft;
    int m_leftIndent = 0;
    int m_rightIndent = 0;
    int m_firstLineIndent = 0;
    int m_spaceBefore = 0;
    int m_spaceAfter = 0;
    int m_lineSpacing = 0;
    int m_lineSpacingIsMultiple = 0;
    int m_shading = 0;
    bool m_inTable = false;
    QList<QTextOption::Tab> m_tabs;
    QTextOption::TabType m_nextTabType = QTextOption::LeftTab;
};

} // namespace vantrell
