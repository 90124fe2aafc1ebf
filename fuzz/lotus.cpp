#include "decoder/tables/lotus_reader.h"
#include "support/table_fuzzing.h"

using namespace vantrell::decoder;

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    ShowOrRefuse([=] { return ReadLotus(QByteArray(data, qsizetype(size))); });
    return 0;
}
