#include "decoder/pictures/picture_job.h"

#include "decoder/pictures/codec_reader.h"
#include "decoder/pictures/ioca.h"
#include "decoder/pictures/magick_reader.h"
#include "decoder/pictures/postscript_reader.h"
#include "decoder/refusal.h"
#include "decoder/wire/picture_wire.h"

#include <QImage>

namespace vantrell::decoder {

namespace {

/// Answers a null image when the bytes are not a picture that it can read.
using Reader = QImage (*)(const char *format, const QByteArray &bytes);

struct Attempt
{
    const char *Ending;
    Reader Read;
    const char *Format = nullptr; ///< as the reader's library calls it
};

QImage ReadIoca(const char *, const QByteArray &bytes)
{
    return ReadWithMagick("TIFF", IocaAsTiff(bytes));
}

QImage ReadEps(const char *, const QByteArray &bytes)
{
    return ReadPostScript(bytes);
}

QImage ReadMsp(const char *, const QByteArray &bytes)
{
    return ReadPaintFile(bytes);
}

// Where neither library knows all the variants of a format, it has a row for each.
constexpr Attempt Attempts[] = {
    {"cal", ReadWithMagick, "CALS"},
    {"eps", ReadEps},
    {"ica", ReadIoca},
    {"img", ReadWithCodec, "gem"},
    {"mac", ReadWithMagick, "MAC"},
    {"msp", ReadMsp},
    {"pcd", ReadWithMagick, "PCD"},
    {"pct", ReadWithMagick, "PICT"},
    {"pct", ReadWithCodec, "qdraw"},
    {"pcx", ReadWithCodec, "pcx"},
    {"psd", ReadWithCodec, "psd"},
    {"ras", ReadWithCodec, "sunrast"},
    {"tga", ReadWithCodec, "targa"},
    {"wmf", ReadWithMagick, "WMF"},
    {"wpg", ReadWithMagick, "WPG"},
};

QByteArray AnswerWith(QImage picture)
{
    picture.convertTo(QImage::Format_ARGB32);
    const wire::PictureHeader header{picture.width(), picture.height()};
    QByteArray answer(reinterpret_cast<const char *>(&header), sizeof header);
    return answer.append(reinterpret_cast<const char *>(picture.constBits()),
                         picture.sizeInBytes());
}

} // namespace

QByteArray RunPictureJob(const QString &ending, const QByteArray &bytes)
{
    for (const Attempt &attempt : Attempts) {
        if (ending != attempt.Ending)
            continue;
        if (QImage picture = attempt.Read(attempt.Format, bytes); !picture.isNull())
            return AnswerWith(std::move(picture));
    }
    throw Refusal("The picture is damaged, too large or of an unknown variant.");
}

} // namespace vantrell::decoder
