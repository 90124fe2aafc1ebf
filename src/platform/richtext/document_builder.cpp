#include "platform/richtext/document_builder.h"

#include <QTextDocument>
#include <QTextTable>

#include <utility>

namespace vantrell {

void DocumentBuilder::AddText(const QString &text, const QTextCharFormat &format)
{
    if (!m_runs.isEmpty() && m_runs.last().Format == format)
        m_runs.last().Text += text;
    else
        m_runs.append({text, format});
}

void DocumentBuilder::EndParagraph(const Formats &formats, bool inTable)
{
    m_paragraphs.append({std::exchange(m_runs, {}), formats});
    if (!inTable && m_cells.isEmpty())
        WriteParagraphs();
}

void DocumentBuilder::EndCell(const Formats &formats)
{
    EndParagraph(formats, true);
    m_cells.append(std::exchange(m_paragraphs, {}));
}

void DocumentBuilder::EndRow(const RtfRowLayout &layout)
{
    if (m_cells.isEmpty())
        return;
    const Row row{std::exchange(m_cells, {}), layout};
    if (!m_rows.isEmpty() && TableFormat(m_rows.last()) != TableFormat(row))
        WriteTable();
    m_rows.append(row);
}

void DocumentBuilder::Finish(const Formats &formats)
{
    EndRow({});
    if (!m_runs.isEmpty())
        EndParagraph(formats, false);
    WriteParagraphs();
}

void DocumentBuilder::Write(QTextCursor &cursor, const Paragraph &paragraph, bool inNewBlock)
{
    if (m_guard.IsFull())
        return;
    if (inNewBlock) {
        cursor.insertBlock(paragraph.Format.Block, paragraph.Format.Mark);
    } else {
        cursor.setBlockFormat(paragraph.Format.Block);
        cursor.mergeBlockCharFormat(paragraph.Format.Mark);
    }
    m_guard.BeginParagraph(cursor);
    for (const Run &run : paragraph.Runs)
        m_guard.Insert(cursor, run.Text, run.Format);
}

void DocumentBuilder::WriteParagraphs()
{
    WriteTable();
    for (const Paragraph &paragraph : std::exchange(m_paragraphs, {}))
        Write(m_cursor, paragraph, std::exchange(m_blockIsUsed, true));
}

void DocumentBuilder::WriteTable()
{
    const QList<Row> rows = std::exchange(m_rows, {});
    if (rows.isEmpty())
        return;
    const int columns = int(rows.first().Cells.size());
    QTextTable *table = m_cursor.insertTable(int(rows.size()), columns, TableFormat(rows.first()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            QTextTableCell cell = table->cellAt(row, column);
            QTextCursor cursor = cell.firstCursorPosition();
            bool blockIsUsed = false;
            for (const Paragraph &paragraph : rows[row].Cells[column])
                Write(cursor, paragraph, std::exchange(blockIsUsed, true));
            cell.setFormat(rows[row].Layout.CellFormat(column));
        }
    }
    m_cursor.movePosition(QTextCursor::End);
    m_blockIsUsed = false;
}

QTextTableFormat DocumentBuilder::TableFormat(const Row &row) const
{
    const QTextDocument &document = *m_cursor.document();
    const double lineWidth = document.textWidth() - 2 * document.documentMargin();
    return row.Layout.TableFormat(int(row.Cells.size()), lineWidth);
}

} // namespace vantrell
