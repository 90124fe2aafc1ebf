#include "decoder/tables/sql/query.h"
#include "support/table_fuzzing.h"

using namespace vantrell::decoder;

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    // With a second record, a query could join the table to itself until the time is up.
    const RecordSet table{{"n", "s", "d", "b", "z"}, {{2.5, QString("Äb"), Moment{1}, true}}};
    const Catalog catalog{{"t", [&table] { return table; }}};
    ShowOrRefuse([&] { return RunQuery(catalog, QString::fromUtf8(data, qsizetype(size))); });
    return 0;
}
