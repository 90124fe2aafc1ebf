#include "decoder/tables/byte_reader.h"

#include <algorithm>

namespace vantrell::decoder {

Refusal DamagedDatabase()
{
    return Refusal("The database is damaged, or is not of the chosen type.");
}

Refusal EncryptedDatabase()
{
    return Refusal("The database is protected by a password.");
}

Refusal MissingMemoFile()
{
    return Refusal("The table's memo file is missing.");
}

QByteArrayView Slice(QByteArrayView bytes, qint64 offset, qint64 size)
{
    if (offset < 0 || size < 0 || offset > bytes.size() || size > bytes.size() - offset)
        throw DamagedDatabase();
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

} // namespace vantrell::decoder
