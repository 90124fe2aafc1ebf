#include "decoder/tables/paradox_reader.h"
#include "support/table_fuzzing.h"

using namespace vantrell::decoder;

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    FuzzWithMemos({data, qsizetype(size)}, ReadParadox);
    return 0;
}
