#include "platform/desktop/failure.h"
#include "platform/pictures/decoded_picture.h"
#include "platform/tables/table.h"

using namespace vantrell;

// A file may have led the decoder astray, so the program trusts none of its answers.
extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    const QByteArray answer(data, qsizetype(size));
    SkipOnFailure([&] { PictureFromAnswer(answer); });
    SkipOnFailure([&] { ParseTableAnswer(answer); });
    return 0;
}
