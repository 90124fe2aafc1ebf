#include "decoder/pictures/codec_reader.h"
#include "decoder/pictures/ioca.h"
#include "decoder/pictures/pict_reader.h"
#include "decoder/pictures/psd_reader.h"
#include "decoder/pictures/wpg_drawing.h"
#include "decoder/refusal.h"
#include "platform/desktop/failure.h"
#include "platform/pictures/picture_loader.h"
#include "support/gui.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdint>

using namespace vantrell;
using namespace vantrell::decoder;
using namespace Qt::Literals::StringLiterals;

namespace {

// The endings of the formats that the program reads itself, rather than its decoder program.
const std::array InProcessEndings = {"bmp"_ba, "rle"_ba, "jpg"_ba, "jff"_ba, "gif"_ba,
                                     "tif"_ba, "jtf"_ba, "ico"_ba, "cur"_ba, "png"_ba};

// An input that starts with one of those endings stands for a file of that name, holding the
// rest: its size, its picture, and its picture read ahead, as a show asks for them.
bool LoadAsFile(const QByteArray &bytes)
{
    const QByteArray ending = bytes.left(3);
    if (std::ranges::find(InProcessEndings, ending) == InProcessEndings.end())
        return false;
    static const QTemporaryDir folder;
    const QString path = folder.filePath("picture." + QString::fromLatin1(ending));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes.sliced(3)) != bytes.size() - 3)
        abort();
    file.close();
    SkipOnFailure([&] { PictureSize(path); });
    SkipOnFailure([&] { LoadPicture(path); });
    SkipOnFailure([&] { PictureReadAhead(path).Take(path); });
    return true;
}

void Decode(const QByteArray &bytes)
{
    if (bytes.startsWith("8BPS"))
        ReadPsd(bytes);
    else if (bytes.startsWith("DanM") || bytes.startsWith("LinS"))
        ReadMsp(bytes);
    else if (bytes.startsWith("PI")) // in place of the size, which nothing reads
        ReadPictContent(PictContent(bytes));
    else if (bytes.startsWith("\xFFWPC"))
        ReadWpgDrawing(bytes);
    else
        RewrapIoca(bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartOffscreenGui(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), size);
    if (LoadAsFile(bytes))
        return 0;
    try {
        Decode(bytes);
    } catch (const Refusal &) {
        // Refusing is the right answer to most of these.
    }
    return 0;
}
