#include "platform/desktop/files.h"
#include "support/samples.h"
#include "table_testing.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace vantrell {
namespace {

QRegularExpressionMatchIterator Facts(const Sample &sample, const char *pattern)
{
    return QRegularExpression(pattern).globalMatch(sample.Facts);
}

QString CellOf(const Table &table, qsizetype row, const QString &column)
{
    const auto found = std::find_if(table.Columns.begin(), table.Columns.end(),
                                    [&](const Table::Column &each) { return each.Name == column; });
    return table.Rows.value(row).value(found - table.Columns.begin());
}

// Checks facts such as "row 1 NAME='Alice'", where a long text is cut short.
void ExpectCells(const Sample &sample, const Table &table)
{
    for (const auto &fact : Facts(sample, R"(row (\d+) (?!first)(\w+)(?:=| starts )'([^']*)')")) {
        const QString cell = CellOf(table, fact.captured(1).toInt() - 1, fact.captured(2));
        EXPECT_THAT(cell.toStdString(),
                    testing::StartsWith(fact.captured(3).replace("\\r\\n", CrLf).toStdString()));
    }
}

// Checks facts such as "A1='Huber'" and "C6=1.0".
void ExpectSheetCells(const Sample &sample, const Table &table)
{
    for (const auto &fact :
         Facts(sample, R"(\b([A-Z])(\d+)=(?:'([^']*)'|([-\d.]+?)(?:\.0)?(?:,|$)))")) {
        const int column = fact.captured(1)[0].unicode() - 'A';
        const int row = fact.captured(2).toInt() - 2;
        const QString cell =
            row < 0 ? table.Columns.value(column).Name : table.Rows.value(row).value(column);
        EXPECT_THAT(
            cell.toStdString(),
            testing::StartsWith((fact.captured(3) + fact.captured(4)).simplified().toStdString()));
    }
}

// Checks facts such as "Table1 2 rows, Table2 0 rows", and answers the first table.
Table ExpectTablesOfFile(const Sample &sample, const QString &connect, int headingRows)
{
    const Database database{sample.Path, connect};
    const QStringList names = ListTables(database);
    qsizetype index = 0;
    for (const auto &fact : Facts(sample, R"([;,] ([^;,]+) (\d+) rows)")) {
        const QString name = names.value(index++);
        EXPECT_EQ(name, fact.captured(1) == "Sheet 1" ? QFileInfo(sample.Path).baseName()
                                                      : fact.captured(1));
        EXPECT_EQ(ReadTable(database, name).Rows.size(),
                  std::max(fact.captured(2).toInt() - headingRows, 0));
    }
    EXPECT_EQ(names.size(), index);
    return ReadTable(database, names.value(0));
}

Table ExpectTableInFolder(const Sample &sample, const QString &connect, int headingRows)
{
    const QFileInfo file(sample.Path);
    const Table table = ReadTable({file.path(), connect}, file.baseName());
    EXPECT_EQ(table.Rows.size() + headingRows,
              Facts(sample, R"((\d+)( live)? rows)").next().captured(1).toInt());
    return table;
}

void ExpectFacts(const Sample &sample)
{
    const QString ending = QFileInfo(sample.Path).suffix().toLower();
    if (sample.Facts.contains("must be refused"))
        EXPECT_THAT(Shown({sample.Path, "Excel 97;"}, ""), FailsWith("password"));
    else if (ending == "mdb")
        ExpectCells(sample, ExpectTablesOfFile(sample, "", 0));
    else if (ending == "xls")
        ExpectSheetCells(sample, ExpectTablesOfFile(sample, "Excel 97;", 1));
    else if (ending == "dbf")
        ExpectCells(sample, ExpectTableInFolder(sample, "dBASE IV;", 0));
    else if (ending == "db")
        ExpectCells(sample, ExpectTableInFolder(sample, "Paradox 5.x;", 0));
    else if (ending.startsWith("wk"))
        ExpectSheetCells(sample, ExpectTableInFolder(sample, "Lotus " + ending + ';', 1));
    else
        EXPECT_TRUE(sample.Facts.startsWith("memo file of"));
}

TEST(TableSamplesTest, EachLoadsWithItsFacts)
{
    const QList<Sample> samples = SamplesIn("databases");
    if (samples.isEmpty())
        GTEST_SKIP() << "The collection of samples is not there.";
    for (const Sample &sample : samples) {
        SCOPED_TRACE(sample.Path.toStdString());
        EXPECT_NO_THROW(ExpectFacts(sample));
    }
}

TEST(TableSamplesTest, RefusesAnAccessFileThatLostItsEndOrHasAPassword)
{
    const QList<Sample> samples = SamplesIn("databases/access");
    const auto reviews = std::find_if(samples.begin(), samples.end(), [](const Sample &sample) {
        return sample.Path.endsWith("reviews.mdb");
    });
    if (reviews == samples.end())
        GTEST_SKIP() << "The collection of samples is not there.";
    const ScratchFolder folder;
    const QString cut = folder.Write("cut.mdb", ReadFile(reviews->Path).chopped(5 * 4096));
    EXPECT_THAT(Shown({cut, ""}, "Reviews"), FailsWith("damaged"));

    QByteArray locked = ReadFile(reviews->Path);
    locked[0x42] ^= 'x';
    EXPECT_THAT(Shown({folder.Write("locked.mdb", locked), ""}, "Reviews"), FailsWith("password"));
}

} // namespace
} // namespace vantrell
