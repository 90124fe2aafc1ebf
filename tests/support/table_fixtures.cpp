#include "support/table_fixtures.h"

#include "support/bytes.h"

#include <QStringView>

namespace vantrell {

namespace {

QByteArray Word(qsizetype number)
{
    return LittleEndian<quint16>(number);
}

// A compound file with one sector for the allocation table, one for the directory, and the stream.
QByteArray CompoundFile(const QByteArray &stream)
{
    QByteArray header = Hex("d0cf11e0a1b11ae1") + QByteArray(16, '\0')
                        + Hex("3e00 0300 feff 0900 0600 000000000000 00000000 01000000 01000000"
                              "00000000 00100000 feffffff 00000000 feffffff 00000000 00000000");
    QByteArray chain = Hex("fdffffff feffffff");
    for (quint32 next = 3; next < 10; ++next)
        chain += LittleEndian(next);
    const auto entry = [](QStringView name, const char *typeAndLinks, const char *place) {
        const QByteArray bytes(reinterpret_cast<const char *>(name.utf16()), name.size() * 2);
        const QByteArray start =
            bytes.leftJustified(64, '\0') + Word(bytes.size() + 2) + Hex(typeAndLinks);
        return start.leftJustified(116, '\0') + Hex(place).leftJustified(12, '\0');
    };
    const QByteArray directory =
        entry(u"Root Entry", "0501 ffffffff ffffffff 01000000", "feffffff")
        + entry(u"Workbook", "0201 ffffffff ffffffff ffffffff", "02000000 00100000");
    return header.leftJustified(512, '\xFF') + (chain + Hex("feffffff")).leftJustified(512, '\xFF')
           + directory.leftJustified(512, '\0') + stream.leftJustified(4096, '\0');
}

} // namespace

QByteArray DbaseTable(const QList<DbaseColumn> &columns, const QList<QByteArrayList> &rows)
{
    constexpr int BlockSize = 32;
    QByteArray descriptors;
    int recordSize = 1;
    for (const DbaseColumn &column : columns) {
        const QByteArray descriptor = column.Name.leftJustified(11, '\0', true) + column.Type
                                      + QByteArray(4, '\0') + LittleEndian<quint16>(column.Size);
        descriptors += descriptor.leftJustified(BlockSize, '\0');
        recordSize += column.Size;
    }
    descriptors += '\r';

    const QByteArray header = "\x03\x62\x01\x01" + LittleEndian<quint32>(rows.size())
                              + LittleEndian<quint16>(BlockSize + descriptors.size())
                              + LittleEndian<quint16>(recordSize);
    QByteArray table = header.leftJustified(BlockSize, '\0') + descriptors;
    for (const QByteArrayList &row : rows) {
        table += ' ';
        for (qsizetype i = 0; i < columns.size(); ++i)
            table += row.value(i).leftJustified(columns[i].Size, ' ', true);
    }
    return table + '\x1A';
}

QByteArray SheetRecord(int type, const QByteArray &data)
{
    return Word(type) + Word(data.size()) + data;
}

QByteArray Workbook(const QByteArray &settings, const QByteArray &cells)
{
    const auto globals = [&settings](quint32 sheetOffset) {
        return SheetRecord(0x809, Hex("0006 0500")) + settings
               + SheetRecord(0x85, LittleEndian(sheetOffset) + Hex("0000 0400") + "Data")
               + SheetRecord(0x0A);
    };
    return CompoundFile(globals(globals(0).size()) + SheetRecord(0x809, Hex("0006 1000")) + cells
                        + SheetRecord(0x0A));
}

QByteArray ParadoxTable(const QByteArray &typesAndSizes, const QByteArrayList &records)
{
    constexpr int BlockSize = 1024;
    const auto fieldCount = int(typesAndSizes.size() / 2);
    QByteArray table =
        QByteArray(0x78, '\0') + typesAndSizes + QByteArray(4 * fieldCount + 83, '\0');
    for (char name = 'A'; name < 'A' + fieldCount; ++name)
        table.append(name).append('\0');
    table = Patched(table.leftJustified(BlockSize, '\0'), 0,
                    LittleEndian<quint16>(records[0].size()) + Hex("0004 02 01")
                        + LittleEndian<quint32>(records.size()) + Hex("00000000")
                        + LittleEndian<quint16>(records.size()));
    table[0x21] = char(fieldCount);
    table[0x39] = 11;
    table = Patched(table, 0x6A, LittleEndian<quint16>(850));
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QByteArray block = LittleEndian<quint16>(i) + Hex("0000 0000") + records.rbegin()[i];
        table += block.leftJustified(BlockSize, '\0');
    }
    return table;
}

} // namespace vantrell
