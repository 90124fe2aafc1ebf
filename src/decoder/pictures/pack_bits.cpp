#include "decoder/pictures/pack_bits.h"

#include "decoder/byte_reader.h"

namespace vantrell::decoder {

QByteArray UnpackRow(QByteArrayView packed, qsizetype size, qsizetype unit)
{
    Cursor runs(packed);
    QByteArray row;
    while (row.size() < size) {
        const auto count = qint8(runs.TakeNumber(1));
        if (count >= 0)
            row.append(runs.Take((count + 1) * unit));
        else if (count > -128)
            row.append(runs.Take(unit).toByteArray().repeated(1 - count));
    }
    return row.first(size);
}

} // namespace vantrell::decoder
