#include "decoder/tables/dbase_memos.h"

#include "decoder/byte_reader.h"

namespace vantrell::decoder {

namespace {

constexpr int ClassicBlockSize = 512;
constexpr int BlockHeaderSize = 8;
constexpr char EndOfText = 0x1A;

QByteArrayView StoredText(QByteArrayView file, qint64 block)
{
    // dBASE IV chooses its block size and counts its memos; dBASE III leaves rubbish in that place.
    const auto statedSize = LittleEndianAt<quint16>(file, 20);
    const qint64 start = block * (statedSize != 0 ? statedSize : ClassicBlockSize);
    if (start < file.size() && file.sliced(start).startsWith(QByteArrayView("\xFF\xFF\x08\0", 4))) {
        const qint64 size = LittleEndianAt<quint32>(file, start + 4);
        return Slice(file, start + BlockHeaderSize, size - BlockHeaderSize);
    }
    return UpTo(SliceFrom(file, block * ClassicBlockSize), EndOfText);
}

} // namespace

QByteArray DbaseMemo(QByteArrayView file, qint64 block)
{
    // The memo editor marks the places where it wrapped a line.
    return UpTo(StoredText(file, block), '\0').toByteArray().replace("\x8D\n", "");
}

QByteArray FoxProMemo(QByteArrayView file, qint64 block)
{
    const qint64 start = block * BigEndianAt<quint16>(file, 6);
    const qint64 size = BigEndianAt<quint32>(file, start + 4);
    return UpTo(Slice(file, start + BlockHeaderSize, size), '\0').toByteArray();
}

} // namespace vantrell::decoder
