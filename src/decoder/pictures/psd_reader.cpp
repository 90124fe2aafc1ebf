#include "decoder/pictures/psd_reader.h"

#include "decoder/byte_reader.h"
#include "decoder/pictures/pack_bits.h"
#include "decoder/wire/picture_wire.h"

#include <algorithm>
#include <array>

namespace vantrell::decoder {

namespace {

enum Mode { Bitmap = 0, Gray = 1, Indexed = 2, Rgb = 3, Cmyk = 4, Duotone = 8 };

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
    int ColorChannels() const { return ColorMode == Cmyk ? 4 : ColorMode == Rgb ? 3 : 1; }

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
           && (mode <= Cmyk || mode == Duotone)
           && (mode == Bitmap ? depth == 1 : depth == 8 || depth == 16)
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

Samples SamplesAt(const Document &document, const QByteArray &planes, qsizetype x, qsizetype y)
{
    Samples samples;
    samples.fill(255);
    for (int channel = 0; channel < document.UsedChannels(); ++channel) {
        const qsizetype row = (channel * document.Height + y) * document.RowSize();
        const quint8 byte = planes[row + x * document.Depth / 8];
        samples[channel] = document.Depth > 1 ? byte : byte & (0x80 >> x % 8) ? 0 : 255;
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
    case Indexed:
        return qRgba(palette[first], palette[PaletteColors + first],
                     palette[2 * PaletteColors + first], second);
    default:
        return qRgba(first, first, first, second);
    }
}

/// Layers are flattened onto white, which would show as a fringe on any other ground.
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
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (qsizetype x = 0; x < document.Width; ++x) {
            const QRgb color = ColorOf(document, SamplesAt(document, planes, x, y));
            row[x] = document.LayerCount < 0 ? WithoutWhiteGround(color) : color;
        }
    }
    return picture;
}

} // namespace vantrell::decoder
