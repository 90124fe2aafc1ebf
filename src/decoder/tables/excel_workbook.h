#pragma once

#include "decoder/tables/code_page.h"
#include "decoder/tables/excel_formats.h"
#include "decoder/tables/value.h"

#include <QByteArray>

namespace vantrell::decoder {

class ExcelRecords;
class Sheet;

/// A file of Excel 3, 4, 5, 95 or 97. Everything throws Refusal.
class ExcelWorkbook
{
public:
    /// A file of Excel 3 or 4 is one sheet without a name, and is given the one passed here.
    ExcelWorkbook(const QByteArray &file, const QString &name);

    const QStringList &SheetNames() const { return m_sheetNames; }
    RecordSet ReadSheet(qsizetype index);

private:
    void ReadSetting(int type, ExcelRecords &record);
    void ReadFormat(int type, ExcelRecords &record);
    void ReadSheetEntry(ExcelRecords &record);
    void ReadSharedTexts(ExcelRecords &record);

    void ReadCells(int type, ExcelRecords &record, Sheet &sheet);
    Value ReadCell(int type, ExcelRecords &record);
    Value ReadFormulaResult(ExcelRecords &record, int style);

    template <typename Length>
    QString ReadText(ExcelRecords &record);

    QByteArray m_stream;
    bool m_isUnicode = false;
    CodePage m_codePage;
    ExcelFormats m_formats;
    QStringList m_sharedTexts;
    QStringList m_sheetNames;
    QList<qint64> m_sheetOffsets;
};

} // namespace vantrell::decoder
