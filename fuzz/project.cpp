#include "core/project_format.h"

#include <cstdint>
#include <optional>

using namespace vantrell;

// Whatever can be read can also be saved and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    std::optional<ProjectContents> contents;
    if (SkipOnFailure([&] { contents = ParseProject(bytes); }))
        ParseProject(FormatProject(*contents));
    return 0;
}
