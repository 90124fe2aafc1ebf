#pragma once

#include "platform/richtext/layout_guard.h"
#include "platform/richtext/rtf_row_layout.h"

#include <QTextCursor>

namespace vantrell {

/// Writes paragraphs and tables through a cursor. RTF settles the format of a paragraph or a row
/// only at its end, so their text is held back until then.
class DocumentBuilder
{
public:
    struct Formats
    {
        QTextBlockFormat Block;
        QTextCharFormat Mark; ///< gives an empty paragraph its height
    };

    explicit DocumentBuilder(const QTextCursor &cursor) : m_cursor(cursor) {}

    void AddText(const QString &text, const QTextCharFormat &format);
    void EndParagraph(const Formats &formats, bool inTable);
    void EndCell(const Formats &formats);
    void EndRow(const RtfRowLayout &layout);

    /// Writes whatever is still held back, such as a last paragraph that nothing ended.
    void Finish(const Formats &formats);

private:
    struct Run
    {
        QString Text;
        QTextCharFormat Format;
    };

    struct Paragraph
    {
        QList<Run> Runs;
        Formats Format;
    };

    using Cell = QList<Paragraph>;

    struct Row
    {
        QList<Cell> Cells;
        RtfRowLayout Layout;
    };

    void Write(QTextCursor &cursor, const Paragraph &paragraph, bool inNewBlock);
    void WriteParagraphs();
    void WriteTable();
    QTextTableFormat TableFormat(const Row &row) const;

    QTextCursor m_cursor;
    LayoutGuard m_guard;
    bool m_blockIsUsed = false;
    QList<Run> m_runs;
    QList<Paragraph> m_paragraphs;
    QList<Cell> m_cells;
    QList<Row> m_rows;
};

} // namespace vantrell
