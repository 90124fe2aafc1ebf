#include "decoder/byte_reader.h"

#include <algorithm>

namespace vantrell::decoder {

QByteArrayView Slice(QByteArrayView bytes, qint64 offset, qint64 size)
{
    if (offset < 0 || size < 0 || offset > bytes.size() || size > bytes.size() - offset)
        throw DamagedFile();
    return bytes.sliced(offset, size);
}

QByteArrayView SliceFrom(QByteArrayView bytes, qint64 offset)
{
    return Slice(bytes, offset, bytes.size() - offset);
}

QByteArrayView UpTo(QByteArrayView bytes, char terminator)
{
    return bytes.first(std::find(bytes.begin(), bytes.end(), terminator) - bytes.begin());
}

QByteArrayView Cursor::Take(qsizetype count)
{
    const QByteArrayView taken = Slice(m_rest, 0, count);
    m_rest = m_rest.sliced(count);
    return taken;
}

quint32 Cursor::TakeNumber(qsizetype size)
{
    quint32 number = 0;
    for (const char byte : Take(size))
        number = number << 8 | quint8(byte);
    return number;
}

void Cursor::Align(qsizetype unit)
{
    Take((unit - (m_size - m_rest.size()) % unit) % unit);
}

} // namespace vantrell::decoder
