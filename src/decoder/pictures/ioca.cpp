#include "decoder/pictures/ioca.h"

#include "decoder/byte_reader.h"
#include "decoder/pictures/tiff_wrapper.h"
#include "decoder/wire/picture_wire.h"

#include <algorithm>

namespace vantrell::decoder {

namespace {

// The structured fields of a MO:DCA document.
constexpr quint8 FieldMark = 0x5A;
constexpr quint8 HasExtension = 0x80;
constexpr quint32 PictureDataField = 0xD3EEFB;
constexpr quint32 EndImageField = 0xD3A9FB;

// The parameters of an image segment.
enum Parameter : quint32 {
    BeginSegment = 0x70,
    EndContent = 0x93,
    Size = 0x94,
    Encoding = 0x95,
    PixelSize = 0x96,
    LongForm = 0xFE,
    Data = 0xFE92,
};

struct Compression
{
    quint32 Code;
    quint32 TiffCode;
    quint32 Group3Options = 0;
};

constexpr quint32 Uncompressed = 0x03;
constexpr quint32 Jpeg = 0x83;
constexpr Compression Compressions[] = {
    {Uncompressed, 1}, {0x09, 2}, // Huffman rows
    {0x0C, 32773},                // PackBits
    {0x0D, 5},                    // LZW
    {0x80, 3},                    // fax group 3
    {0x81, 3, 1},                 // fax group 3, two-dimensional
    {0x82, 4},                    // fax group 4
};

struct Raster
{
    quint32 Width = 0;
    quint32 Height = 0;
    quint32 BitsPerPixel = 1;
    quint32 CompressionCode = Uncompressed;
    bool LowBitFirst = false;
    QByteArray Data;
};

QByteArray FirstSegmentOf(Cursor document)
{
    QByteArray segment;
    while (!document.AtEnd()) {
        if (document.StartsWith(FieldMark))
            document.Take(1);
        const qsizetype length = document.TakeNumber(2);
        Cursor field(document.Take(length - 2));
        const quint32 type = field.TakeNumber(3);
        const quint32 flags = field.TakeNumber(1);
        field.Take(2);
        if (flags & HasExtension)
            field.Take(qsizetype(field.TakeNumber(1)) - 1);
        if (type == EndImageField)
            break;
        if (type == PictureDataField)
            segment.append(field.TakeRest());
    }
    return segment;
}

void ReadParameter(quint32 code, Cursor value, Raster &raster)
{
    if (code == Size) {
        value.Take(5); // the unit and the resolution
        raster.Width = value.TakeNumber(2);
        raster.Height = value.TakeNumber(2);
    } else if (code == Encoding) {
        raster.CompressionCode = value.TakeNumber(1);
        value.Take(1); // the order of the rows
        raster.LowBitFirst = value.StartsWith(1);
    } else if (code == PixelSize) {
        raster.BitsPerPixel = value.TakeNumber(1);
    } else if (code == Data) {
        raster.Data.append(value.TakeRest());
    }
}

Raster ReadSegment(Cursor segment)
{
    Raster raster;
    while (!segment.AtEnd() && !segment.StartsWith(EndContent)) {
        const int numberSize = segment.StartsWith(LongForm) ? 2 : 1;
        const quint32 code = segment.TakeNumber(numberSize);
        const quint32 length = segment.TakeNumber(numberSize);
        // Some writers leave the length of the data open.
        const bool isOpen = code == Data && length == 0;
        ReadParameter(code, Cursor(isOpen ? segment.TakeRest() : segment.Take(length)), raster);
    }
    return raster;
}

QByteArray TiffOf(const Raster &raster)
{
    enum Photometric { ZeroIsWhite, ZeroIsBlack, Rgb };
    const auto *compression = std::find_if(
        std::begin(Compressions), std::end(Compressions),
        [&raster](const Compression &known) { return known.Code == raster.CompressionCode; });
    if (compression == std::end(Compressions))
        throw Refusal("The picture's compression is not supported.");

    const quint32 bits = raster.BitsPerPixel;
    const quint32 samples = bits == 24 ? 3 : 1;
    const Photometric shades = samples == 3 ? Rgb : ZeroIsBlack;
    return WrapAsTiff({{TiffTag::Width, raster.Width},
                       {TiffTag::Height, raster.Height},
                       {TiffTag::BitsPerSample, bits / samples},
                       {TiffTag::SamplesPerPixel, samples},
                       {TiffTag::Photometric, bits == 1 ? ZeroIsWhite : shades},
                       {TiffTag::FillOrder, raster.LowBitFirst ? 2 : 1},
                       {TiffTag::Compression, compression->TiffCode},
                       {TiffTag::Group3Options, compression->Group3Options}},
                      raster.Data);
}

} // namespace

Rewrapped RewrapIoca(const QByteArray &bytes)
{
    const Cursor file(bytes);
    const QByteArray segment = file.StartsWith(BeginSegment) ? bytes : FirstSegmentOf(file);
    const Raster raster = ReadSegment(Cursor(segment));
    if (!wire::IsAcceptableSize(raster.Width, raster.Height) || raster.Data.isEmpty())
        throw DamagedFile();
    if (raster.CompressionCode == Jpeg)
        return {"JPEG", raster.Data};
    return {"TIFF", TiffOf(raster)};
}

} // namespace vantrell::decoder
