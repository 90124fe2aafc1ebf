#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"
#include "player/hypertext/hypertext_layout.h"
#include "support/gui.h"

#include <cstdint>

using namespace vantrell;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartOffscreenGui(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString text = DecodeText(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    PageHeader header;
    SkipOnFailure([&] { header = ParseHypertextHeader(text); });

    // The first page as a preview draws it, and the page behind its last link as a show does.
    SkipOnFailure([&] {
        const auto first = RenderHypertext(header, text, {}, {.Size = {200, 200}, .Wraps = true});
        if (!first.Hotspots.isEmpty())
            RenderHypertext(header, text, first.Hotspots.last().Link.Argument, {{200, 200}});
    });
    return 0;
}
