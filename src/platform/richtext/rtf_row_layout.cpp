#include "platform/richtext/rtf_row_layout.h"

#include "platform/richtext/rtf_header.h"
#include "platform/richtext/rtf_length.h"
#include "platform/richtext/rtf_tokenizer.h"
#include "platform/richtext/rtf_words.h"

#include <utility>

namespace vantrell {

namespace {

constexpr int LeastPadding = 2;

constexpr RtfWord<Qt::AlignmentFlag> Alignments[] = {{"trqc", Qt::AlignHCenter},
                                                     {"trqr", Qt::AlignRight}};

constexpr std::string_view BorderLines[] = {"brdrs",    "brdrth",   "brdrdb",    "brdrdot",
                                            "brdrdash", "brdrhair", "brdrinset", "brdroutset"};

} // namespace

void RtfRowLayout::Apply(const RtfToken &control, const RtfHeader &header)
{
    if (control.Word == "trowd")
        *this = {};
    else if (control.Word == "trleft")
        m_leftEdge = LengthInPixels(control.Number());
    else if (control.Word == "trgaph")
        m_gap = LengthInPixels(control.Number());
    else if (control.Word == "clcbpat")
        m_nextShading = header.Shading(control.Number());
    else if (control.Word == "cellx")
        m_cells.append({LengthInPixels(control.Number()), std::exchange(m_nextShading, {})});
    else if (const auto alignment = MeaningOf(control.Word, Alignments))
        m_alignment = *alignment;
    else if (IsAmong(control.Word, BorderLines))
        m_hasBorders = true;
}

QTextTableFormat RtfRowLayout::TableFormat(int columns, double lineWidth) const
{
    QTextTableFormat format;
    format.setColumnWidthConstraints(ColumnWidths(columns, lineWidth));
    format.setAlignment(m_alignment);
    format.setLeftMargin(std::max(m_leftEdge, 0));
    format.setCellSpacing(0);
    format.setBorderCollapse(true);
    format.setBorder(m_hasBorders ? 1 : 0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
    return format;
}

QTextTableCellFormat RtfRowLayout::CellFormat(int column) const
{
    QTextTableCellFormat format;
    format.setPadding(LeastPadding);
    format.setLeftPadding(std::max(m_gap, LeastPadding));
    format.setRightPadding(format.leftPadding());
    format.setBackground(m_cells.value(column).Shading);
    return format;
}

QList<QTextLength> RtfRowLayout::ColumnWidths(int columns, double lineWidth) const
{
    QList<int> widths;
    int edge = m_leftEdge;
    for (int column = 0; column < columns; ++column) {
        widths.append(std::max(m_cells.value(column).RightEdge - edge, 0));
        edge += widths.last();
    }
    const int total = edge - m_leftEdge;
    const bool fits = lineWidth <= 0 || std::max(edge, total) <= lineWidth;
    QList<QTextLength> lengths;
    for (const int width : widths) {
        if (width == 0)
            lengths.append(QTextLength());
        else if (fits)
            lengths.append(QTextLength(QTextLength::FixedLength, width));
        else
            lengths.append(QTextLength(QTextLength::PercentageLength, 100.0 * width / total));
    }
    return lengths;
}

} // namespace vantrell
