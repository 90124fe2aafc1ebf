#include "decoder/tables/dbase_header.h"

#include "decoder/byte_reader.h"

namespace vantrell::decoder {

namespace {

constexpr int DescriptorSize = 32;
constexpr char EndOfDescriptors = 0x0D;
constexpr quint8 Nullable = 0x02;

bool IsVisualFoxPro(quint8 version)
{
    return version >= 0x30 && version <= 0x32;
}

bool IsKnownVersion(quint8 version)
{
    const int level = version & 0x07;
    return IsVisualFoxPro(version) || level == 3 || level == 5 || version == 0x8E;
}

std::optional<int> CodePageOf(quint8 languageDriver)
{
    constexpr std::pair<int, QByteArrayView> Drivers[] = {
        {437, "\x01\x09\x0B\x0D\x0F\x11\x15\x18\x19\x1B"},
        {850, "\x02\x0A\x0E\x10\x12\x14\x16\x1A\x1D\x25\x37"},
        {737, "\x6A\x86"},
        {852, "\x1F\x22\x23\x40\x64\x87"},
        {857, "\x6B\x88"},
        {860, "\x24"},
        {861, "\x67"},
        {863, "\x1C\x6C"},
        {865, "\x08\x17\x66"},
        {866, "\x26\x65"},
        {874, "\x50\x7C"},
        {932, "\x13\x7B"},
        {936, "\x4D\x7A"},
        {949, "\x4E\x79"},
        {950, "\x4F\x78"},
        {1250, "\xC8"},
        {1251, "\xC9"},
        {1252, "\x03\x57\x58\x59"},
        {1253, "\xCB"},
        {1254, "\xCA"},
        {1255, "\x7D"},
        {1256, "\x7E"},
        {1257, "\xCC"},
        {10000, "\x04"},
        {10006, "\x98"},
        {10007, "\x96"},
        {10029, "\x97"},
    };
    for (const auto &[codePage, drivers] : Drivers) {
        if (drivers.contains(char(languageDriver)))
            return codePage;
    }
    return std::nullopt;
}

int SizeOf(QByteArrayView descriptor, int roomLeft)
{
    // A text longer than 255 borrows the byte that counts a number's decimals.
    const int longSize = LittleEndianAt<quint16>(descriptor, 16);
    return descriptor[11] == 'C' && longSize <= roomLeft ? longSize : ByteAt(descriptor, 16);
}

void ReadFields(QByteArrayView descriptors, bool hasFlags, DbaseHeader &header)
{
    int offset = 1;
    int bit = 0;
    for (; !descriptors.empty() && descriptors[0] != EndOfDescriptors && descriptors[0] != 0;
         descriptors = descriptors.sliced(DescriptorSize)) {
        const QByteArrayView descriptor = Slice(descriptors, 0, DescriptorSize);
        DbaseField field{UpTo(descriptor.first(11), '\0').trimmed(), descriptor[11], offset,
                         SizeOf(descriptor, header.RecordSize - offset)};
        if (hasFlags && (field.Type == 'V' || field.Type == 'Q'))
            field.ShortBit = bit++;
        if (hasFlags && (descriptor[18] & Nullable))
            field.NullBit = bit++;
        offset += field.Size;
        if (field.Size == 0 || offset > header.RecordSize)
            throw DamagedFile();
        (field.Type == '0' ? header.Flags : header.Fields.emplace_back()) = field;
    }
}

} // namespace

DbaseHeader ReadDbaseHeader(QByteArrayView table)
{
    const quint8 version = ByteAt(table, 0);
    if (!IsKnownVersion(version))
        throw DamagedFile();
    const qint64 recordCount = LittleEndianAt<quint32>(table, 4);
    const int headerSize = LittleEndianAt<quint16>(table, 8);

    DbaseHeader header;
    header.HasFoxProMemos = IsVisualFoxPro(version) || version == 0xF5;
    header.CodePageNumber = CodePageOf(ByteAt(table, 29));
    header.RecordSize = LittleEndianAt<quint16>(table, 10);
    header.Records = Slice(table, headerSize, recordCount * header.RecordSize);
    ReadFields(Slice(table, DescriptorSize, headerSize - DescriptorSize), IsVisualFoxPro(version),
               header);
    if (header.Fields.empty())
        throw DamagedFile();
    if (ByteAt(table, 15) == 1)
        throw EncryptedDatabase();
    return header;
}

} // namespace vantrell::decoder
