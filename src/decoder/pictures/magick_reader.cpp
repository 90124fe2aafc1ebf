#include "decoder/pictures/magick_reader.h"

#include "base/owned.h"
#include "decoder/pictures/font_map.h"
#include "decoder/wire/picture_wire.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <string_view>

#include <magick/api.h>

namespace vantrell::decoder {

namespace {

// The formats we read, and those that they wrap. Any other coder is a way out: a WPG can embed
// PostScript or SVG, and those can name files and addresses.
constexpr std::array<std::string_view, 11> AllowedCoders = {
    "BMP", "CALS", "DIB", "JPEG", "MAC", "MIFF", "PCX", "PICT", "TIFF", "WMF", "WPG"};

/// No program, no address, and no file outside the temporary folder.
MagickPassFail ConfirmAccess(const ConfirmAccessMode mode, const char *path, ExceptionInfo *)
{
    return (mode == FileReadConfirmAccessMode || mode == FileWriteConfirmAccessMode)
           && QDir::cleanPath(QFile::decodeName(path)).startsWith(QDir::tempPath() + '/');
}

void UnregisterOtherCoders(ExceptionInfo &problem)
{
    MagickInfo **coders = GetMagickInfoArray(&problem);
    for (MagickInfo **coder = coders; coder && *coder; ++coder) {
        const char *name = (*coder)->name;
        if (std::find(AllowedCoders.begin(), AllowedCoders.end(), name) == AllowedCoders.end())
            UnregisterMagickInfo(name);
    }
    MagickFree(coders);
}

void StartMagick(ExceptionInfo &problem)
{
    qputenv("MAGICK_CONFIGURE_PATH", QFile::encodeName(WriteFontMap()));
    qputenv("MAGICK_TMPDIR", QFile::encodeName(QDir::tempPath()));
    InitializeMagickEx(nullptr, MAGICK_OPT_NO_SIGNAL_HANDER, &problem);
    SetMagickResourceLimit(PixelsResource, wire::MostPixels);
    SetMagickResourceLimit(DiskResource, 0);
    SetMagickResourceLimit(ThreadsResource, 1);
    MagickSetConfirmAccessHandler(ConfirmAccess);
    UnregisterOtherCoders(problem);
}

/// The last of the largest frames: a WPG may start with a mask of the same size.
Image *MainFrame(Image *frames)
{
    Image *best = frames;
    for (Image *frame = frames; frame; frame = frame->next) {
        if (frame->columns * frame->rows >= best->columns * best->rows)
            best = frame;
    }
    return best;
}

QImage ImageOf(Image *frame, ExceptionInfo &problem)
{
    QImage picture(int(frame->columns), int(frame->rows), QImage::Format_RGBA8888);
    if (picture.isNull() || !TransformColorspace(frame, RGBColorspace)
        || !DispatchImage(frame, 0, 0, frame->columns, frame->rows, "RGBA", CharPixel,
                          picture.bits(), &problem))
        return {};
    picture.convertTo(QImage::Format_ARGB32);
    return picture;
}

} // namespace

QImage ReadWithMagick(const char *coder, const QByteArray &bytes)
{
    ExceptionInfo problem;
    GetExceptionInfo(&problem);
    StartMagick(problem);
    const auto stopMagick = qScopeGuard([&problem] {
        DestroyExceptionInfo(&problem);
        DestroyMagick();
    });

    const Owned<ImageInfo, DestroyImageInfo> request(CloneImageInfo(nullptr));
    // Only a prefix on the file name keeps the library from choosing a coder by the content.
    qsnprintf(request->filename, MaxTextExtent, "%s:", coder);
    const Owned<Image, DestroyImageList> frames(
        BlobToImage(request.get(), bytes.constData(), bytes.size(), &problem));
    return frames ? ImageOf(MainFrame(frames.get()), problem) : QImage();
}

} // namespace vantrell::decoder
