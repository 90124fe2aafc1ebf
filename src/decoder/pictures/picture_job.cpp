#include "decoder/pictures/picture_job.h"

#include "decoder/pictures/blank_pictures.h"
#include "decoder/pictures/codec_reader.h"
#include "decoder/pictures/ioca.h"
#include "decoder/pictures/magick_reader.h"
#include "decoder/pictures/pict_reader.h"
#include "decoder/pictures/postscript_reader.h"
#include "decoder/pictures/psd_reader.h"
#include "decoder/pictures/wpg_drawing.h"
#include "decoder/refusal.h"
#include "decoder/wire/picture_wire.h"

#include <QGuiApplication>
#include <QImage>
#include <QTransform>

namespace vantrell::decoder {

namespace {

QImage ReadIoca(const QByteArray &bytes)
{
    const Rewrapped picture = RewrapIoca(bytes);
    return ReadWithMagick(picture.Format, picture.Bytes);
}

QImage ReadPhotoCd(const QByteArray &bytes)
{
    constexpr qsizetype OrientationOffset = 0xE02;
    if (bytes.size() <= OrientationOffset)
        return {};
    const int quarterTurns = bytes[OrientationOffset] & 3;
    return ReadWithCodec("photocd", bytes).transformed(QTransform().rotate(-90 * quarterTurns));
}

/// Setting text takes an application for its fonts, but neither a display nor the desktop's theme.
QGuiApplication OffscreenApplication()
{
    static int argumentCount = 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    return QGuiApplication(argumentCount, nullptr);
}

QImage ReadPict(const QByteArray &bytes)
{
    const QGuiApplication application = OffscreenApplication();
    const QByteArray content = PictContent(bytes);
    try {
        return ReadPictContent(content);
    } catch (const Refusal &) {
        // The libraries lose shapes, texts and some bitmaps, but they read an embedded JPEG.
        // Where nothing is left, GraphicsMagick answers black.
        const QByteArray whole = QByteArray(PictBlockSize, 0) + content;
        const QImage picture = ReadWithMagick("PICT", whole);
        return IsAllBlack(picture) ? ReadWithCodec("qdraw", whole) : picture;
    }
}

QImage ReadPcx(const QByteArray &bytes)
{
    // Only GraphicsMagick knows the variant with a plane of opacity.
    const QImage picture = ReadWithCodec("pcx", bytes);
    return picture.isNull() ? ReadWithMagick("PCX", bytes) : picture;
}

QImage ReadTarga(const QByteArray &bytes)
{
    return OpaqueIfInvisible(ReadWithCodec("targa", bytes));
}

QImage ReadWpg(const QByteArray &bytes)
{
    const QGuiApplication application = OffscreenApplication();
    const QImage drawing = ReadWpgDrawing(bytes);
    return drawing.isNull() ? ReadWithMagick("WPG", bytes) : drawing;
}

struct Format
{
    const char *Ending;
    QImage (*Read)(const QByteArray &bytes); ///< answers a null image or throws when it cannot
};

constexpr Format Formats[] = {
    {"cal", [](const QByteArray &bytes) { return ReadWithMagick("CALS", bytes); }},
    {"eps", ReadPostScript},
    {"ica", ReadIoca},
    {"img", [](const QByteArray &bytes) { return ReadWithCodec("gem", bytes); }},
    {"mac", [](const QByteArray &bytes) { return ReadWithMagick("MAC", bytes); }},
    {"msp", ReadMsp},
    {"pcd", ReadPhotoCd},
    {"pct", ReadPict},
    {"pcx", ReadPcx},
    {"psd", ReadPsd},
    {"ras", [](const QByteArray &bytes) { return ReadWithCodec("sunrast", bytes); }},
    {"tga", ReadTarga},
    {"wmf", [](const QByteArray &bytes) { return ReadWithMagick("WMF", bytes); }},
    {"wpg", ReadWpg},
};

QByteArray AnswerWith(QImage picture)
{
    picture.convertTo(QImage::Format_ARGB32);
    if (picture.isNull())
        throw DamagedFile();
    const wire::PictureHeader header{picture.width(), picture.height()};
    QByteArray answer(reinterpret_cast<const char *>(&header), sizeof header);
    return answer.append(reinterpret_cast<const char *>(picture.constBits()),
                         picture.sizeInBytes());
}

} // namespace

QByteArray RunPictureJob(const QString &ending, const QByteArray &bytes)
{
    for (const Format &format : Formats) {
        if (ending == format.Ending)
            return AnswerWith(format.Read(bytes));
    }
    throw Refusal("Unknown picture format: " + ending);
}

} // namespace vantrell::decoder
