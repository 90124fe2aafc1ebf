#include "decoder/tables/lotus_reader.h"

#include "decoder/byte_reader.h"
#include "decoder/tables/code_page.h"
#include "decoder/tables/sheet.h"

#include <librevenge-generators/librevenge-generators.h>
#include <librevenge-stream/librevenge-stream.h>
#include <libwps/libwps.h>

#include <cmath>

namespace vantrell::decoder {

namespace {

using Properties = librevenge::RVNGPropertyList;

int IntegerOf(const Properties &properties, const char *name, int otherwise = 0)
{
    return properties[name] ? properties[name]->getInt() : otherwise;
}

Value ValueOf(const Properties &cell)
{
    // In floating point, since a damaged file can give more hours than an int holds seconds.
    const double hours = IntegerOf(cell, "librevenge:hours");
    const double milliseconds = 1000.0
                                * ((hours * 60 + IntegerOf(cell, "librevenge:minutes")) * 60
                                   + IntegerOf(cell, "librevenge:seconds"));
    if (cell["librevenge:year"]) {
        const QDate date(IntegerOf(cell, "librevenge:year"), IntegerOf(cell, "librevenge:month"),
                         IntegerOf(cell, "librevenge:day"));
        return MomentOn(date, milliseconds);
    }
    if (cell["librevenge:hours"])
        return MomentAfter(milliseconds / MillisecondsPerDay);
    // ERR and NA come as numbers that are none.
    if (const librevenge::RVNGProperty *number = cell["librevenge:value"])
        return std::isfinite(number->getDouble()) ? Value(number->getDouble()) : Value();
    // The library leaves out the result of a formula when it is zero.
    return cell.child("librevenge:formula") ? Value(0.0) : Value();
}

// The base class only stands in for the many calls that say nothing about cells. Its own output
// is of no use, because it rounds numbers to six digits.
class CellCollector : public librevenge::RVNGCSVSpreadsheetGenerator
{
public:
    explicit CellCollector(librevenge::RVNGStringVector &unused)
        : RVNGCSVSpreadsheetGenerator(unused)
    {}

    /// The first sheet that holds anything.
    Sheet TakeSheet() { return std::move(m_sheet); }

    void openSheet(const Properties &) override
    {
        m_row = 0;
        m_isDone = !m_sheet.IsEmpty();
    }

    void closeSheet() override {}

    void openSheetRow(const Properties &row) override
    {
        m_rowCount = IntegerOf(row, "table:number-rows-repeated", 1);
    }

    void closeSheetRow() override { m_row += m_rowCount; }

    void openSheetCell(const Properties &cell) override
    {
        m_column = IntegerOf(cell, "librevenge:column");
        m_value = ValueOf(cell);
        m_text.clear();
    }

    void closeSheetCell() override
    {
        if (!m_isDone && (!m_text.isEmpty() || !IsNull(m_value)))
            m_sheet.Set(m_row, m_column, m_text.isEmpty() ? m_value : m_text);
    }

    void insertText(const librevenge::RVNGString &text) override { Append(text.cstr()); }
    void insertSpace() override { Append(" "); }
    void insertTab() override { Append("\t"); }
    void insertLineBreak() override { Append("\n"); }
    void openComment(const Properties &) override { m_isInComment = true; }
    void closeComment() override { m_isInComment = false; }

private:
    void Append(const char *text)
    {
        if (!m_isInComment)
            m_text += QString::fromUtf8(text);
    }

    Sheet m_sheet;
    bool m_isDone = false;
    qint64 m_row = 0; // wide enough to count past any sheet when the repeats are damaged
    int m_rowCount = 1;
    int m_column = 0;
    Value m_value;
    QString m_text;
    bool m_isInComment = false;
};

// The library passes over the records in which a wk1 file keeps the texts that formulas gave.
void AddTextResults(QByteArrayView file, Sheet &sheet)
{
    constexpr int EndOfFile = 0x01;
    constexpr int TextResult = 0x33;
    if (!file.startsWith(QByteArrayView("\0\0\x02\0\x06\x04", 6)))
        return;
    CodePage codePage(DosCodePage);
    while (!file.empty() && LittleEndianAt<quint16>(file) != EndOfFile) {
        const QByteArrayView data = Slice(file, 4, LittleEndianAt<quint16>(file, 2));
        if (LittleEndianAt<quint16>(file) == TextResult) {
            sheet.Set(LittleEndianAt<quint16>(data, 3), LittleEndianAt<quint16>(data, 1),
                      codePage.Decode(UpTo(SliceFrom(data, 5), '\0')));
        }
        file = file.sliced(4 + data.size());
    }
}

} // namespace

RecordSet ReadLotus(const QByteArray &file)
{
    using namespace libwps;
    librevenge::RVNGStringStream stream(reinterpret_cast<const uchar *>(file.constData()),
                                        unsigned(file.size()));
    WPSKind kind{};
    WPSCreator creator{};
    bool needsCodePage = false;
    const WPSConfidence confidence =
        WPSDocument::isFileFormatSupported(&stream, kind, creator, needsCodePage);
    if (confidence == WPS_CONFIDENCE_SUPPORTED_ENCRYPTION)
        throw EncryptedDatabase();

    librevenge::RVNGStringVector unused;
    CellCollector collector(unused);
    if (confidence == WPS_CONFIDENCE_NONE || WPSDocument::parse(&stream, &collector) != WPS_OK)
        throw DamagedFile();
    Sheet sheet = collector.TakeSheet();
    AddTextResults(file, sheet);
    return sheet.ToRecordSet();
}

} // namespace vantrell::decoder
