#include "platform/richtext/rtf_paragraph_style.h"

#include "platform/richtext/rtf_header.h"
#include "platform/richtext/rtf_length.h"
#include "platform/richtext/rtf_tokenizer.h"
#include "platform/richtext/rtf_words.h"

#include <utility>

namespace vantrell {

namespace {

constexpr int MostTabs = 64;
constexpr int DefaultTabCount = 16;
constexpr int SingleLineSpacing = 240;

constexpr RtfWord<Qt::AlignmentFlag> Alignments[] = {{"ql", Qt::AlignLeft},
                                                     {"qc", Qt::AlignHCenter},
                                                     {"qr", Qt::AlignRight},
                                                     {"qj", Qt::AlignJustify},
                                                     {"qd", Qt::AlignJustify}};

constexpr RtfWord<QTextOption::TabType> TabTypes[] = {{"tqr", QTextOption::RightTab},
                                                      {"tqc", QTextOption::CenterTab},
                                                      {"tqdec", QTextOption::DelimiterTab}};

int SpaceInPixels(int twips)
{
    return std::max(LengthInPixels(twips), 0);
}

} // namespace

void RtfParagraphStyle::Apply(const RtfToken &control)
{
    using Style = RtfParagraphStyle;
    static constexpr RtfWord<int Style::*> Numbers[] = {{"li", &Style::m_leftIndent},
                                                        {"ri", &Style::m_rightIndent},
                                                        {"fi", &Style::m_firstLineIndent},
                                                        {"sb", &Style::m_spaceBefore},
                                                        {"sa", &Style::m_spaceAfter},
                                                        {"sl", &Style::m_lineSpacing},
                                                        {"slmult", &Style::m_lineSpacingIsMultiple},
                                                        {"cbpat", &Style::m_shading}};

    if (const auto number = MeaningOf(control.Word, Numbers))
        this->**number = control.Number();
    else if (const auto alignment = MeaningOf(control.Word, Alignments))
        m_alignment = *alignment;
    else if (const auto tabType = MeaningOf(control.Word, TabTypes))
        m_nextTabType = *tabType;
    else if (control.Word == "tx")
        AddTab(control.Number());
    else if (control.Word == "intbl")
        m_inTable = control.IsOn();
    else if (control.Word == "pard")
        *this = {};
}

QTextBlockFormat RtfParagraphStyle::Format(const RtfHeader &header) const
{
    const int indent = SpaceInPixels(m_leftIndent);
    const int lineStart = SpaceInPixels(m_leftIndent + m_firstLineIndent);
    QTextBlockFormat format;
    format.setAlignment(m_alignment | Qt::AlignAbsolute);
    format.setLeftMargin(indent);
    format.setTextIndent(lineStart - indent);
    format.setRightMargin(SpaceInPixels(m_rightIndent));
    format.setTopMargin(SpaceInPixels(m_spaceBefore));
    format.setBottomMargin(SpaceInPixels(m_spaceAfter));
    format.setBackground(header.Shading(m_shading));
    format.setTabPositions(TabStops(lineStart, indent, LengthInPixels(header.DefaultTabWidth())));
    SetLineHeight(format);
    return format;
}

void RtfParagraphStyle::AddTab(int twips)
{
    const QTextOption::TabType type = std::exchange(m_nextTabType, QTextOption::LeftTab);
    if (m_tabs.size() < MostTabs)
        m_tabs.append(QTextOption::Tab(LengthInPixels(twips), type, '.'));
}

void RtfParagraphStyle::SetLineHeight(QTextBlockFormat &format) const
{
    // Old writers say "automatic" with 1000.
    if (m_lineSpacing == 0 || (m_lineSpacing == 1000 && !m_lineSpacingIsMultiple))
        return;
    if (m_lineSpacing < 0) {
        format.setLineHeight(LengthInPixels(-m_lineSpacing), QTextBlockFormat::FixedHeight);
    } else if (m_lineSpacingIsMultiple) {
        const double lines = std::min(double(m_lineSpacing) / SingleLineSpacing, 100.0);
        format.setLineHeight(100 * lines, QTextBlockFormat::ProportionalHeight);
    } else {
        format.setLineHeight(LengthInPixels(m_lineSpacing), QTextBlockFormat::MinimumHeight);
    }
}

QList<QTextOption::Tab> RtfParagraphStyle::TabStops(int lineStart, int indent,
                                                    int defaultWidth) const
{
    // A hanging indent is a tab stop too: that is what lines up the text behind a bullet.
    QList<QTextOption::Tab> tabs = m_tabs;
    tabs.append(QTextOption::Tab(std::max(indent, lineStart), QTextOption::LeftTab));
    std::stable_sort(tabs.begin(), tabs.end(), [](const auto &one, const auto &other) {
        return one.position < other.position;
    });

    const int width = std::max(defaultWidth, 1);
    const int passed = int(tabs.last().position) / width;
    for (int count = 1; count <= DefaultTabCount; ++count)
        tabs.append(QTextOption::Tab((passed + count) * width, QTextOption::LeftTab));

    // RTF measures from the margin, and Qt from where the line starts.
    for (QTextOption::Tab &tab : tabs)
        tab.position -= lineStart;
    return tabs;
}

} // namespace vantrell
