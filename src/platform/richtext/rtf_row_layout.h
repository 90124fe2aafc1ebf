#pragma once

#include <QTextFormat>

namespace vantrell {

class RtfHeader;
struct RtfToken;

/// The places, borders and shading of the cells of a table row.
class RtfRowLayout
{
public:
    /// Follows a control word that defines a row, and ignores any other.
    void Apply(const RtfToken &control, const RtfHeader &header);

    /// Rows for which this is equal can share one table. One that is wider than a line is
    /// narrowed to fit; a line width of 0 or less is no limit.
    QTextTableFormat TableFormat(int columns, double lineWidth) const;

    QTextTableCellFormat CellFormat(int column) const;

private:
    struct Cell
    {
        int RightEdge = 0;
        QBrush Shading;
    };

    QList<QTextLength> ColumnWidths(int columns, double lineWidth) const;

    QList<Cell> m_cells;
    QBrush m_nextShading;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    int m_leftEdge = 0;
    int m_gap = 0;
    bool m_hasBorders = false;
};

} // namespace vantrell
