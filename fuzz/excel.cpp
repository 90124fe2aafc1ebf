#include "decoder/tables/excel_workbook.h"
#include "support/table_fuzzing.h"

using namespace vantrell::decoder;

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    ShowOrRefuse([=] {
        ExcelWorkbook book(QByteArray(data, qsizetype(size)), "Sheet");
        const qsizetype count = book.SheetNames().size();
        // One sheet shows as much as all, and a file may list the same one thousands of times.
        return count > 0 ? book.ReadSheet(qsizetype(size) % count) : RecordSet();
    });
    return 0;
}
