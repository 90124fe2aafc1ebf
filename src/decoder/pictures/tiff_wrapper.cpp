#include "decoder/pictures/tiff_wrapper.h"

#include <QDataStream>
#include <QIODevice>

namespace vantrell::decoder {

QByteArray WrapAsTiff(std::map<TiffTag, quint32> fields, const QByteArray &data)
{
    constexpr quint32 HeaderSize = 8;
    constexpr quint16 LongType = 4;
    fields[TiffTag::StripOffset] = HeaderSize;
    fields[TiffTag::StripSize] = data.size();

    QByteArray tiff;
    QDataStream out(&tiff, QIODevice::WriteOnly);
    out.writeRawData("MM\0*", 4);
    out << quint32(HeaderSize + data.size());
    out.writeRawData(data.constData(), int(data.size()));
    out << quint16(fields.size());
    for (const auto &[tag, value] : fields)
        out << tag << LongType << quint32(1) << value;
    out << quint32(0);
    return tiff;
}

} // namespace vantrell::decoder
