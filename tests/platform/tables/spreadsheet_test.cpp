#include "table_testing.h"

#include <limits>
#include <utility>

namespace vantrell {
namespace {

QByteArray Word(qsizetype number)
{
    return LittleEndian<quint16>(number);
}

QByteArray Cell(int type, int row, int column, int style, const QByteArray &data)
{
    return SheetRecord(type, Word(row) + Word(column) + Word(style) + data);
}

std::string ShownExcel(const QByteArray &file, const QString &source = "Data$")
{
    const ScratchFolder folder;
    return Shown({folder.Write("book.xls", file), "Excel 97;"}, source);
}

TEST(ExcelTest, ReadsSharedTextsThatChangeWidthWhereTheyAreContinued)
{
    const QByteArray texts = SheetRecord(0xFC, Hex("03000000 03000000 0400 08 0100") + "ab")
                             + SheetRecord(0x3C, Hex("01 1604 6400 0000"))
                             + SheetRecord(0x3C, Hex("0000 0100 00") + "x")
                             + SheetRecord(0x3C, Hex("0200 00 e9") + "t");
    QByteArray cells;
    for (quint32 i = 0; i < 3; ++i)
        cells += Cell(0xFD, 2 + i, 1, 0, LittleEndian(i));
    EXPECT_EQ(ShownExcel(Workbook(texts, cells)), "abЖd\nx\nét");
    EXPECT_EQ(ShownExcel(Workbook(texts, cells), "SELECT Count(*) AS n FROM [data$]"), "n\n2");
}

TEST(ExcelTest, ShowsTheResultsOfFormulasAndLeavesChartsOut)
{
    const QByteArray cells =
        Cell(0x204, 0, 0, 0, Hex("0100 00") + "A")
        + Cell(0xBD, 1, 0, 0, Hex("e6ffffff 0000 e7c00000 0000 0000f83f 0200"))
        + Cell(0x06, 2, 0, 0, LittleEndian(2.5)) + Cell(0x06, 2, 1, 0, Hex("000000000000ffff"))
        + SheetRecord(0x4BC) + SheetRecord(0x207, Hex("0200 00") + "ok")
        + Cell(0x06, 2, 2, 0, Hex("010001000000ffff")) + Cell(0x205, 3, 0, 0, Hex("0701"))
        + SheetRecord(0x809, Hex("0006 2000")) + Cell(0x203, 1, 0, 0, LittleEndian(99.0))
        + SheetRecord(0x0A) + Cell(0x205, 3, 1, 0, Hex("0000"));
    EXPECT_EQ(ShownExcel(Workbook({}, cells)), "A|F2|F3\n-7|123.45|1.5\n2.5|ok|True\n|False|");
}

TEST(ExcelTest, TellsDatesFromNumbersByTheirFormat)
{
    const struct
    {
        QByteArray Pattern; ///< empty for the built-in short date
        bool Is1904;
        double Number;
        std::string Text;
    } cases[] = {
        {"", false, 36526, "2000-01-01"},
        {"", true, 35064, "2000-01-01"},
        {"", false, 1, "1900-01-01"},
        {"[$-409]d\\-mmm\\-yy h:mm", false, 36526.75, "2000-01-01 18:00:00"},
        {"h:mm:ss.00", true, 0.5, "12:00:00"},
        {"[h]:mm", false, 1.5, "36:00:00"},
        {"[Red]General\" days\"", false, 3, "3"},
        {"#,##0.00 DM", false, 3.5, "3.5"},
    };
    for (const auto &[pattern, is1904, number, text] : cases) {
        const QByteArray settings =
            SheetRecord(0x22, Word(is1904))
            + SheetRecord(0x41E, Word(164) + Word(pattern.size()) + '\0' + pattern)
            + SheetRecord(0xE0, Word(0) + Word(pattern.isEmpty() ? 14 : 164));
        EXPECT_EQ(ShownExcel(Workbook(settings, Cell(0x203, 0, 0, 0, LittleEndian(number)))), text);
    }
}

TEST(ExcelTest, AnOldWorksheetIsNamedAfterItsFileAndCountsItsFormats)
{
    const QByteArray file =
        SheetRecord(0x409, Hex("0000 1000")) + SheetRecord(0x42, Word(1251))
        + SheetRecord(0x41E, Hex("0000 01") + "0") + SheetRecord(0x41E, Hex("0000 03") + "d/m")
        + SheetRecord(0x443, Hex("0001")) + Cell(0x204, 0, 0, 0, Hex("0200 c4e0"))
        + Cell(0x406, 1, 0, 0, LittleEndian(36526.0)) + SheetRecord(0x0A);
    EXPECT_EQ(ShownExcel(file, "book"), "Да\n2000-01-01");
    EXPECT_THAT(ShownExcel(file.chopped(4), "book"), FailsWith("damaged"));
}

TEST(ExcelTest, RefusesAnEncryptedWorkbook)
{
    EXPECT_THAT(ShownExcel(Workbook(SheetRecord(0x2F), {})), FailsWith("password"));
}

TEST(LotusTest, ReadsLabelsExactNumbersDatesAndTheResultsOfFormulas)
{
    const auto cell = [](int type, int row, int column, const QByteArray &data,
                         char format = '\xFF') {
        return SheetRecord(type, format + Word(column) + Word(row) + data);
    };
    const QByteArray fiveMinusFive = Hex("0800 050500 050500 0a 03");
    const QByteArray file =
        SheetRecord(0x00, Hex("0604")) + SheetRecord(0x06, Hex("0000 0000 0200 0500"))
        + cell(0x0F, 0, 0, QByteArray("'Net  sum") + '\0')
        + cell(0x0F, 0, 2, QByteArray("^Day") + '\0') + cell(0x0E, 1, 0, LittleEndian(1234567.891))
        + cell(0x0E, 1, 2, LittleEndian(36526.0), '\xF2')
        + cell(0x10, 2, 0, LittleEndian(0.0) + fiveMinusFive) + cell(0x0D, 2, 1, Word(-3))
        + cell(0x0E, 2, 2, LittleEndian(0.75), '\xF7')
        + cell(0x10, 5, 0, Hex("010000000000f07f 0500 06 6f6b00 03"))
        + cell(0x33, 5, 0, QByteArray("ok") + '\0') + SheetRecord(0x01);
    const ScratchFolder folder;
    folder.Write("SALES.WK1", file);
    folder.Write("junk.wk1", "junk");
    const Database database{folder.Path(), "Lotus WK1;"};
    EXPECT_EQ(Shown(database, "sales"),
              "Net sum|F2|Day\n1234567.891||2000-01-01\n0|-3|18:00:00\n||\n||\nok||");
    EXPECT_THAT(Shown(database, "junk"), FailsWith("damaged"));
}

TEST(LotusTest, LeavesADateOrTimeThatIsNoNumberEmpty)
{
    const auto cell = [](int row, int column, double value) {
        const char format = column == 0 ? '\xF2' : '\xF7'; // a date, a time of day
        return SheetRecord(0x0E, format + Word(column) + Word(row) + LittleEndian(value));
    };
    QByteArray file = SheetRecord(0x00, Hex("0604")) + SheetRecord(0x06, Hex("0000 0000 0100 0400"))
                      + SheetRecord(0x0F, Hex("ff 0000 0000") + "'When" + '\0')
                      + SheetRecord(0x0F, Hex("ff 0100 0000") + "'Time" + '\0');
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    constexpr double NoNumber = std::numeric_limits<double>::quiet_NaN();
    const std::pair<double, double> rows[] = {
        {Infinity, Infinity}, {-Infinity, -Infinity}, {NoNumber, NoNumber}, {36526.25, 0.25}};
    for (int row = 1; const auto &[date, time] : rows) {
        file += cell(row, 0, date) + cell(row, 1, time);
        ++row;
    }
    const ScratchFolder folder;
    folder.Write("times.wk1", file + SheetRecord(0x01));
    EXPECT_EQ(Shown({folder.Path(), "Lotus WK1;"}, "times"),
              "When|Time\n|\n|\n|\n2000-01-01|06:00:00");
}

} // namespace
} // namespace vantrell
