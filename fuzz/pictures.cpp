#include "decoder/pictures/codec_reader.h"
#include "decoder/pictures/ioca.h"
#include "decoder/pictures/pict_reader.h"
#include "decoder/pictures/psd_reader.h"
#include "decoder/refusal.h"
#include "support/gui.h"

#include <cstdint>

using namespace vantrell::decoder;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    vantrell::StartOffscreenGui(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), size);
    try {
        if (bytes.startsWith("8BPS"))
            ReadPsd(bytes);
        else if (bytes.startsWith("DanM"))
            ReadMsp(bytes);
        else if (bytes.startsWith("PI")) // in place of the size, which nothing reads
            ReadPictContent(PictContent(bytes));
        else
            RewrapIoca(bytes);
    } catch (const Refusal &) {
        // Refusing is the right answer to most of these.
    }
    return 0;
}
