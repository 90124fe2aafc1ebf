#include "decoder/tables/paradox_values.h"

#include "decoder/byte_reader.h"
#include "decoder/tables/code_page.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vantrell::decoder {

namespace {

enum FieldType {
    Alpha = 0x01,
    Date = 0x02,
    Short = 0x03,
    Long = 0x04,
    Money = 0x05,
    Number = 0x06,
    Logical = 0x09,
    Memo = 0x0C,
    Binary = 0x0D,
    FormattedMemo = 0x0E,
    Object = 0x0F,
    Graphic = 0x10,
    Time = 0x14,
    Timestamp = 0x15,
    Counter = 0x16,
    Decimal = 0x17,
    Bytes = 0x18,
};

constexpr int DecimalSize = 17;
constexpr int MemoPointerSize = 10;

// Numbers are stored so that they sort as bytes: the highest byte first, and its top bit flipped.
template <typename T>
double IntegerIn(QByteArrayView bytes)
{
    return T(BigEndianAt<T>(bytes) ^ std::numeric_limits<T>::min());
}

double DoubleIn(QByteArrayView bytes)
{
    constexpr quint64 TopBit = quint64(1) << 63;
    const auto bits = BigEndianAt<quint64>(bytes);
    return std::bit_cast<double>(bits & TopBit ? bits ^ TopBit : ~bits);
}

double DecimalIn(QByteArrayView bytes, int decimals)
{
    const bool isNegative = (bytes[0] & 0x80) == 0;
    double digits = 0;
    bool hasEnded = false;
    for (const char pair : bytes.sliced(1)) {
        for (const int shift : {4, 0}) {
            const int digit = (quint8(isNegative ? ~pair : pair) >> shift) & 0x0F;
            hasEnded = hasEnded || digit > 9;
            digits = digits * 10 + (hasEnded ? 0 : digit);
        }
    }
    return (isNegative ? -digits : digits) / std::pow(10, decimals);
}

Value MomentIn(double days)
{
    constexpr int DayOf30December1899 = 693594;
    return MomentAfter(days - DayOf30December1899);
}

// A long memo has blocks of its own; short ones share a block that starts with their index.
qint64 MemoOffset(quint32 pointer, QByteArrayView memos)
{
    constexpr int OwnBlock = 0xFF;
    const qint64 block = pointer & ~0xFFU;
    const qint64 index = pointer & 0xFF;
    return block + (index == OwnBlock ? 9 : ByteAt(memos, block + 12 + 5 * index) * 16);
}

QByteArrayView MemoIn(QByteArrayView bytes, QByteArrayView memos)
{
    const QByteArrayView leader = Slice(bytes, 0, bytes.size() - MemoPointerSize);
    const qint64 size = LittleEndianAt<quint32>(bytes, leader.size() + 4);
    if (size <= leader.size())
        return leader.first(size);
    if (memos.empty())
        throw MissingMemoFile();
    return Slice(memos, MemoOffset(LittleEndianAt<quint32>(bytes, leader.size()), memos), size);
}

bool IsBlank(ParadoxField field, QByteArrayView bytes)
{
    if (field.Type == Decimal)
        return bytes[0] == 0;
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte == 0; });
}

} // namespace

int ParadoxField::Size() const
{
    return Type == Decimal ? DecimalSize : Length;
}

Value ParadoxValue(ParadoxField field, QByteArrayView bytes, QByteArrayView memos,
                   CodePage &codePage)
{
    if (IsBlank(field, bytes))
        return {};
    switch (field.Type) {
    case Alpha:
        return TextOrNull(codePage.Decode(UpTo(bytes, '\0')));
    case Memo:
        return TextOrNull(codePage.Decode(UpTo(MemoIn(bytes, memos), '\0')));
    case Short:
        return IntegerIn<qint16>(bytes);
    case Long:
    case Counter:
        return IntegerIn<qint32>(bytes);
    case Money:
    case Number:
        return DoubleIn(bytes);
    case Decimal:
        return DecimalIn(bytes, field.Length);
    case Logical:
        return IntegerIn<qint8>(bytes) != 0;
    case Date:
        return MomentIn(IntegerIn<qint32>(bytes));
    case Time:
        return MomentAfter(IntegerIn<qint32>(bytes) / MillisecondsPerDay);
    case Timestamp:
        return MomentIn(DoubleIn(bytes) / MillisecondsPerDay);
    case Binary:
    case FormattedMemo:
    case Object:
    case Graphic:
    case Bytes:
        return BinaryPlaceholder();
    default:
        throw DamagedFile();
    }
}

} // namespace vantrell::decoder
