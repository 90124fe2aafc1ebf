#include "decoder/pictures/codec_reader.h"

#include "base/owned.h"
#include "decoder/byte_reader.h"
#include "decoder/wire/picture_wire.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

namespace vantrell::decoder {

namespace {

using Frame = Owned<AVFrame, av_frame_free>;

AVPixelFormat FormatOf(const AVFrame &frame)
{
    // The converter learns from the format alone that brightness has the full range.
    const bool isFullRange =
        frame.format == AV_PIX_FMT_YUV420P && frame.color_range == AVCOL_RANGE_JPEG;
    return isFullRange ? AV_PIX_FMT_YUVJ420P : AVPixelFormat(frame.format);
}

QImage ImageOf(const AVFrame &frame)
{
    const Owned<SwsContext, sws_freeContext> converter(sws_getContext(
        frame.width, frame.height, FormatOf(frame), frame.width, frame.height, AV_PIX_FMT_RGB32,
        SWS_POINT | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr));
    const Frame converted(av_frame_alloc());
    if (!converter || sws_scale_frame(converter.get(), converted.get(), &frame) < 0)
        return {};
    const QImage view(converted->data[0], frame.width, frame.height, converted->linesize[0],
                      QImage::Format_ARGB32);
    return view.copy();
}

/// The size is for a codec whose data does not hold it.
QImage Decode(const char *name, QByteArrayView bytes, QSize size = {0, 0})
{
    const AVCodec *codec = avcodec_find_decoder_by_name(name);
    const Owned<AVCodecContext, avcodec_free_context> context(avcodec_alloc_context3(codec));
    context->max_pixels = wire::MostPixels;
    context->width = size.width();
    context->height = size.height();

    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    if (av_new_packet(packet.get(), int(bytes.size())) < 0)
        return {};
    std::memcpy(packet->data, bytes.data(), bytes.size());

    const Frame frame(av_frame_alloc());
    if (avcodec_open2(context.get(), codec, nullptr) < 0
        || avcodec_send_packet(context.get(), packet.get()) < 0
        || avcodec_receive_frame(context.get(), frame.get()) < 0)
        return {};
    return ImageOf(*frame);
}

} // namespace

QImage ReadWithCodec(const char *name, const QByteArray &bytes)
{
    return Decode(name, bytes);
}

QImage ReadMsp(const QByteArray &bytes)
{
    constexpr qsizetype HeaderSize = 32;
    if (bytes.size() <= HeaderSize)
        return {};
    const int width = LittleEndianAt<quint16>(bytes, 4);
    const int height = LittleEndianAt<quint16>(bytes, 6);
    const QByteArrayView rows = QByteArrayView(bytes).sliced(HeaderSize);
    if (bytes.startsWith("LinS"))
        return Decode("msp2", rows, {width, height});

    const qsizetype rowSize = (width + 7) / 8;
    if (!bytes.startsWith("DanM") || !wire::IsAcceptableSize(width, height)
        || rows.size() < rowSize * height)
        return {};
    const QImage view(reinterpret_cast<const uchar *>(rows.data()), width, height, rowSize,
                      QImage::Format_Mono);
    return view.convertToFormat(QImage::Format_ARGB32);
}

} // namespace vantrell::decoder
