#include "support/table_fixtures.h"

#include "support/bytes.h"

namespace vantrell {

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

} // namespace vantrell
