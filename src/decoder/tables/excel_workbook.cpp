#include "decoder/tables/excel_workbook.h"

#include "decoder/tables/excel_records.h"
#include "decoder/tables/sheet.h"

#include <bit>

namespace vantrell::decoder {

namespace {

enum RecordType {
    Begin3 = 0x209,
    Begin4 = 0x409,
    Begin = 0x809,
    End = 0x0A,
    Password = 0x2F,
    CodePageNumber = 0x42,
    DateSystem = 0x22,
    Format3 = 0x1E,
    Format = 0x41E,
    Style3 = 0x243,
    Style4 = 0x443,
    Style = 0xE0,
    SheetEntry = 0x85,
    SharedTexts = 0xFC,
    NumberCell = 0x203,
    PackedCell = 0x27E,
    PackedCells = 0xBD,
    TextCell = 0x204,
    RichTextCell = 0xD6,
    SharedTextCell = 0xFD,
    LogicalOrErrorCell = 0x205,
    Formula3 = 0x206,
    Formula4 = 0x406,
    Formula = 0x06,
    FormulaText = 0x207,
};

enum Contents { Workbook = 0x05, Worksheet = 0x10 };
enum ResultType { TextResult, LogicalResult };

constexpr int Excel97 = 0x600;

bool IsBegin(int type)
{
    return type == Begin3 || type == Begin4 || type == Begin;
}

bool IsFormula(int type)
{
    return type == Formula3 || type == Formula4 || type == Formula;
}

bool IsCell(int type)
{
    return IsFormula(type) || type == NumberCell || type == PackedCell || type == PackedCells
           || type == TextCell || type == RichTextCell || type == SharedTextCell
           || type == LogicalOrErrorCell;
}

// Visits the records up to the end of the part just begun, but not those of a chart inside it.
template <typename Visitor>
void ForEachRecord(ExcelRecords &records, Visitor visit)
{
    for (int depth = 1; depth > 0;) {
        const int type = records.Next();
        if (IsBegin(type))
            ++depth;
        else if (type == End)
            --depth;
        else if (depth == 1)
            visit(type);
    }
}

// Thirty bits of a whole number or of a double, perhaps in hundredths.
double Unpack(quint32 packed)
{
    const double number = packed & 2 ? double(qint32(packed) >> 2)
                                     : std::bit_cast<double>(quint64(packed & ~3U) << 32);
    return packed & 1 ? number / 100 : number;
}

} // namespace

ExcelWorkbook::ExcelWorkbook(const QByteArray &file, const QString &name)
    : m_stream(ExcelStream(file))
{
    ExcelRecords records(m_stream);
    const int type = records.Next();
    if (!IsBegin(type))
        throw DamagedFile();
    m_isUnicode = records.Read<quint16>() == Excel97 && type == Begin;
    const int contents = records.Read<quint16>();
    if (contents == Worksheet) {
        m_sheetNames.append(name);
        m_sheetOffsets.append(0);
    } else if (contents != Workbook) {
        throw Refusal("This Excel file is neither a worksheet nor a workbook of Excel 5 or later.");
    }
    ForEachRecord(records, [&](int setting) { ReadSetting(setting, records); });
}

RecordSet ExcelWorkbook::ReadSheet(qsizetype index)
{
    ExcelRecords records(SliceFrom(m_stream, m_sheetOffsets[index]));
    if (!IsBegin(records.Next()))
        throw DamagedFile();
    Sheet sheet;
    ForEachRecord(records, [&](int type) {
        if (IsCell(type))
            ReadCells(type, records, sheet);
    });
    return sheet.ToRecordSet();
}

void ExcelWorkbook::ReadSetting(int type, ExcelRecords &record)
{
    switch (type) {
    case Password:
        throw EncryptedDatabase();
    case CodePageNumber:
        if (!m_isUnicode)
            m_codePage = CodePage(record.Read<quint16>());
        break;
    case DateSystem:
        return m_formats.CountFrom1904(record.Read<quint16>() != 0);
    case Format3:
    case Format:
        return ReadFormat(type, record);
    case Style3:
    case Style4:
        return m_formats.AddStyle(ByteAt(record.Bytes(2), 1));
    case Style:
        return m_formats.AddStyle(LittleEndianAt<quint16>(record.Bytes(4), 2));
    case SheetEntry:
        return ReadSheetEntry(record);
    case SharedTexts:
        return ReadSharedTexts(record);
    }
}

void ExcelWorkbook::ReadFormat(int type, ExcelRecords &record)
{
    const int number = type == Format ? record.Read<quint16>() : 0;
    const QString pattern = m_isUnicode ? ReadText<quint16>(record) : ReadText<quint8>(record);
    if (LittleEndianAt<quint16>(m_stream) == Begin)
        m_formats.AddFormat(number, pattern);
    else
        m_formats.AddFormat(pattern);
}

void ExcelWorkbook::ReadSheetEntry(ExcelRecords &record)
{
    const qint64 offset = record.Read<quint32>();
    const bool holdsCells = ByteAt(record.Bytes(2), 1) == 0;
    if (holdsCells) {
        m_sheetNames.append(ReadText<quint8>(record));
        m_sheetOffsets.append(offset);
    }
}

void ExcelWorkbook::ReadSharedTexts(ExcelRecords &record)
{
    // Some programs announce more texts than they write.
    const qint64 count = LittleEndianAt<quint32>(record.Bytes(8), 4);
    while (m_sharedTexts.size() < count && !record.AtEndOfRecord())
        m_sharedTexts.append(ReadText<quint16>(record));
}

void ExcelWorkbook::ReadCells(int type, ExcelRecords &record, Sheet &sheet)
{
    constexpr int PackedCellSize = 6;
    const int row = record.Read<quint16>();
    int column = record.Read<quint16>();
    do {
        sheet.Set(row, column++, ReadCell(type, record));
    } while (type == PackedCells && record.Remaining() >= PackedCellSize);
}

Value ExcelWorkbook::ReadCell(int type, ExcelRecords &record)
{
    const int style = record.Read<quint16>();
    switch (type) {
    case NumberCell:
        return m_formats.ValueOf(record.Read<double>(), style);
    case PackedCell:
    case PackedCells:
        return m_formats.ValueOf(Unpack(record.Read<quint32>()), style);
    case TextCell:
    case RichTextCell:
        return TextOrNull(ReadText<quint16>(record));
    case SharedTextCell:
        if (const qint64 index = record.Read<quint32>(); index < m_sharedTexts.size())
            return TextOrNull(m_sharedTexts[index]);
        throw DamagedFile();
    case LogicalOrErrorCell: {
        const bool truth = record.Read<quint8>() != 0;
        const bool isError = record.Read<quint8>() != 0;
        return isError ? Value() : Value(truth);
    }
    default:
        return ReadFormulaResult(record, style);
    }
}

Value ExcelWorkbook::ReadFormulaResult(ExcelRecords &record, int style)
{
    const QByteArray result = record.Bytes(sizeof(double));
    if (!result.endsWith("\xFF\xFF"))
        return m_formats.ValueOf(LittleEndianAt<double>(result), style);
    if (result[0] == LogicalResult)
        return result[2] != 0;
    if (result[0] != TextResult)
        return {};

    // The text follows in a record of its own, after those of a shared or an array formula.
    ExcelRecords ahead = record;
    int type = 0;
    do {
        type = ahead.Next();
    } while (type != FormulaText && type != End && !IsCell(type));
    return type == FormulaText ? TextOrNull(ReadText<quint16>(ahead)) : Value();
}

template <typename Length>
QString ExcelWorkbook::ReadText(ExcelRecords &record)
{
    const int length = record.Read<Length>();
    return m_isUnicode ? record.UnicodeText(length) : m_codePage.Decode(record.Bytes(length));
}

} // namespace vantrell::decoder
