#include "platform/tables/database.h"
#include "platform/tables/table_grid.h"
#include "support/measure.h"
#include "support/scratch_folder.h"
#include "support/table_fixtures.h"

#include <QApplication>

using namespace vantrell;

namespace {

QByteArray Orders(int count)
{
    QList<QByteArrayList> rows;
    for (int i = 0; i < count; ++i) {
        rows.append({QByteArray::number(i), "Customer " + QByteArray::number(i * 7919LL % count),
                     QByteArray::number(i % 1000 / 4.0), QByteArray::number(19980101 + i % 28)});
    }
    return DbaseTable({{"ID", 'N', 8}, {"CUSTOMER"}, {"AMOUNT", 'N', 10}, {"PLACED", 'D', 8}},
                      rows);
}

// From the file to the painted grid.
double SecondsToShow(const Database &database, const QString &source)
{
    TableGrid grid;
    return BestSeconds(5, [&] {
        grid.SetTable(ReadTable(database, source));
        grid.grab();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    RunWithoutDisplay();
    const QApplication application(argc, argv);
    const ScratchFolder folder;
    folder.Write("small.dbf", Orders(10'000));
    folder.Write("large.dbf", Orders(100'000));
    const Database database{folder.Path(), "dBASE III;"};

    const std::pair<QString, QString> sources[] = {
        {"table", "%1"},
        {"join", "SELECT a.CUSTOMER, b.AMOUNT FROM %1 a INNER JOIN %1 b ON a.ID = b.ID"},
    };
    Report report;
    for (const auto &[name, source] : sources) {
        const double small = SecondsToShow(database, source.arg("small"));
        const double large = SecondsToShow(database, source.arg("large"));
        report.Figure(name + " of 10,000 rows", small * 1000, "ms");
        report.Figure(name + " of 100,000 rows", large * 1000, "ms");
        report.AtMost(name + ", 100,000 rows against 10,000", large / small, 12, "times");
    }
    return report.ExitCode();
}
