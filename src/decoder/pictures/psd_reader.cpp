#include "decoder/pictures/psd_reader.h"

#include "decoder/byte_reader.h"
#include "decoder/pictures/pack_bits.h"
#include "decoder/wire/picture_wire.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace vantrell::decoder {

namespace {

enum Mode { Bitmap = 0, Gray = 1, Indexed = 2, Rgb = 3, Cmyk = 4, Duotone = 8, Lab = 9 };

constexpr qsizetype PaletteColors = 256;

/// One pixel's colour channels, followed by its opacity.
using Samples = std::array<int, 5>;

struct Document
{
    int Channels = 0;
    qsizetype Height = 0;
    qsizetype Width = 0;
    int Depth = 0;
    int ColorMode = Bitmap;
    QByteArrayView Palette; ///< all reds, all greens, all blues
    int LayerCount = 0;     ///< negative when the layers leave parts transparent

    qsizetype RowSize() const { return (Width * Depth + 7) / 8; }
    bool HasThreeColors() const { return ColorMode == Rgb || ColorMode == Lab; }
    int ColorChannels() const { return ColorMode == Cmyk ? 4 : HasThreeColors() ? 3 : 1; }

    // Beside layers that cover everything, a further channel is only a stored selection.
    bool HasAlpha() const { return Channels > ColorChannels() && LayerCount <= 0; }
    int UsedChannels() const { return ColorChannels() + HasAlpha(); }
};

QByteArrayView TakeSection(Cursor &cursor)
{
    return cursor.Take(cursor.TakeNumber(4));
}

int LayerCountIn(Cursor section)
{
    if (section.AtEnd() || section.TakeNumber(4) == 0)
        return 0;
    return qint16(section.TakeNumber(2));
}

Document ReadHeader(Cursor &file)
{
    if (!file.Take(12).startsWith(QByteArrayView("8BPS\0\1", 6)))
        throw DamagedFile();
    Document document;
    document.Channels = int(file.TakeNumber(2));
    document.Height = file.TakeNumber(4);
    document.Width = file.TakeNumber(4);
    document.Depth = int(file.TakeNumber(2));
    document.ColorMode = int(file.TakeNumber(2));
    document.Palette = TakeSection(file);
    TakeSection(file); // the resources
    document.LayerCount = LayerCountIn(Cursor(TakeSection(file)));
    return document;
}

bool IsReadable(const Document &document)
{
    const int mode = document.ColorMode;
    const int depth = document.Depth;
    return wire::IsAcceptableSize(document.Width, document.Height)
           && (mode <= Cmyk || mode == Duotone || mode == Lab)
           && (mode == Bitmap ? depth == 1 : depth == 8 || depth == 16 || depth == 32)
           && (mode != Indexed || document.Palette.size() >= 3 * PaletteColors)
           && document.Channels >= document.ColorChannels();
}

/// All the rows of the first channel, then those of the next.
QByteArray ReadPlanes(Cursor &file, const Document &document)
{
    enum Compression { Raw, PackBits };
    const qsizetype rows = document.Height * document.UsedChannels();
    const quint32 compression = file.TakeNumber(2);
    if (compression == Raw)
        return file.Take(rows * document.RowSize()).toByteArray();
    if (compression != PackBits)
        throw DamagedFile();

    Cursor packedSizes(file.Take(2 * document.Height * document.Channels));
    QByteArray planes;
    for (qsizetype row = 0; row < rows; ++row)
        planes += UnpackRow(file.Take(packedSizes.TakeNumber(2)), document.RowSize());
    return planes;
}

/// An amount of light from 0 to 1 as a channel of sRGB.
int ChannelOfLight(double light)
{
    if (!(light > 0))
        return 0;
    const double curved =
        light < 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
    return qRound(255 * std::min(curved, 1.0));
}

QRgb ColorOfLab(int lightness, int a, int b, int alpha)
{
    const auto linear = [](double t) { return t > 6.0 / 29 ? t * t * t : (116 * t - 16) / 903.3; };
    const double middle = (lightness / 2.55 + 16) / 116;
    const double x = 0.9642 * linear(middle + (a - 128) / 500.0);
    const double y = linear(middle);
    const double z = 0.8249 * linear(middle - (b - 128) / 200.0);
    return qRgba(ChannelOfLight(3.1339 * x - 1.6169 * y - 0.4906 * z),
                 ChannelOfLight(-0.9788 * x + 1.9161 * y + 0.0335 * z),
                 ChannelOfLight(0.0719 * x - 0.2290 * y + 1.4052 * z), alpha);
}

int SampleAt(const Document &document, QByteArrayView row, qsizetype x, bool isAlpha)
{
    const qsizetype offset = x * document.Depth / 8;
    if (document.Depth == 1)
        return row[offset] & (0x80 >> x % 8) ? 0 : 255;
    if (document.Depth < 32)
        return quint8(row[offset]);
    const float amount = BigEndianAt<float>(row, offset);
    return isAlpha && amount > 0 && amount < 1 ? qRound(255 * amount) : ChannelOfLight(amount);
}

Samples SamplesAt(const Document &document, QByteArrayView planes, qsizetype x, qsizetype y)
{
    Samples samples;
    samples.fill(255);
    for (int channel = 0; channel < document.UsedChannels(); ++channel) {
        const qsizetype row = (channel * document.Height + y) * document.RowSize();
        samples[channel] =
            SampleAt(document, planes.sliced(row), x, channel == document.ColorChannels());
    }
    return samples;
}

QRgb ColorOf(const Document &document, const Samples &samples)
{
    const auto [first, second, third, fourth, fifth] = samples;
    const QByteArrayView palette = document.Palette;
    switch (document.ColorMode) {
    case Rgb:
        return qRgba(first, second, third, fourth);
    case Cmyk: // stored as the light that each ink lets through
        return qRgba(first * fourth / 255, second * fourth / 255, third * fourth / 255, fifth);
    case Lab:
        return ColorOfLab(first, second, third, fourth);
    case Indexed:
        return qRgba(palette[first], palette[PaletteColors + first],
                     palette[2 * PaletteColors + first], second);
    default:
        return qRgba(first, first, first, second);
    }
}

/// Most programs flatten layers onto white, and then no channel is darker than that white alone.
bool LiesOnWhite(QRgb color)
{
    constexpr int RoundingSlack = 8;
    const int darkest = std::min({qRed(color), qGreen(color), qBlue(color)});
    return qAlpha(color) == 0 || darkest + RoundingSlack >= 255 - qAlpha(color);
}

/// The white would show as a fringe on any other ground.
QRgb WithoutWhiteGround(QRgb color)
{
    const int alpha = qAlpha(color);
    const auto own = [alpha](int mixed) { return std::max(0, mixed - (255 - alpha)); };
    return qUnpremultiply(qRgba(own(qRed(color)), own(qGreen(color)), own(qBlue(color)), alpha));
}

} // namespace

QImage ReadPsd(const QByteArray &bytes)
{
    Cursor file(bytes);
    const Document document = ReadHeader(file);
    if (!IsReadable(document))
        throw DamagedFile();
    const QByteArray planes = ReadPlanes(file, document);

    QImage picture(int(document.Width), int(document.Height), QImage::Format_ARGB32);
    const std::span pixels(reinterpret_cast<QRgb *>(picture.bits()),
                           picture.sizeInBytes() / sizeof(QRgb));
    for (qsizetype i = 0; i < std::ssize(pixels); ++i)
        pixels[i] =
            ColorOf(document, SamplesAt(document, planes, i % document.Width, i / document.Width));
    if (document.LayerCount < 0 && std::all_of(pixels.begin(), pixels.end(), LiesOnWhite))
        std::transform(pixels.begin(), pixels.end(), pixels.begin(), WithoutWhiteGround);
    return picture;
}

} // namespace vantrell::decoder
