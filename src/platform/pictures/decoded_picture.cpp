#include "platform/pictures/decoded_picture.h"

#include "decoder/wire/picture_wire.h"
#include "platform/desktop/decoder_process.h"
#include "platform/desktop/failure.h"

#include <algorithm>
#include <cstring>

namespace vantrell {

namespace {

bool IsOpaque(const QImage &picture)
{
    const auto *pixels = reinterpret_cast<const QRgb *>(picture.constBits());
    return std::all_of(pixels, pixels + qsizetype(picture.width()) * picture.height(),
                       [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

} // namespace

QImage DecodePicture(const QString &ending, const QByteArray &bytes, const std::stop_token &stop)
{
    return PictureFromAnswer(RunDecoder({wire::PictureJob, ending}, bytes, stop));
}

QImage PictureFromAnswer(const QByteArray &answer)
{
    wire::PictureHeader header;
    const qsizetype pixelBytes = answer.size() - qsizetype(sizeof header);
    if (pixelBytes > 0)
        std::memcpy(&header, answer.constData(), sizeof header);
    if (!wire::IsAcceptableSize(header.Width, header.Height)
        || pixelBytes != qsizetype(sizeof(QRgb)) * header.Width * header.Height)
        throw Failure("The picture is damaged.");

    QImage picture(header.Width, header.Height, QImage::Format_ARGB32);
    if (picture.isNull())
        throw Failure("The picture is too large.");
    std::memcpy(picture.bits(), answer.constData() + sizeof header, pixelBytes);
    if (IsOpaque(picture))
        picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

} // namespace vantrell
