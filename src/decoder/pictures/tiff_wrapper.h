#pragma once

#include <QByteArray>

#include <map>

namespace vantrell::decoder {

enum class TiffTag : quint16 {
    Width = 256,
    Height = 257,
    BitsPerSample = 258,
    Compression = 259,
    Photometric = 262,
    FillOrder = 266,
    StripOffset = 273,
    SamplesPerPixel = 277,
    StripSize = 279,
    Group3Options = 292,
};

/// A TIFF file with these fields, whose only strip is `data`.
QByteArray WrapAsTiff(std::map<TiffTag, quint32> fields, const QByteArray &data);

} // namespace vantrell::decoder
