#include "decoder/tables/paradox_reader.h"

#include "decoder/byte_reader.h"
#include "decoder/tables/code_page.h"
#include "decoder/tables/paradox_values.h"

#include <QSet>

namespace vantrell::decoder {

namespace {

enum HeaderOffset {
    RecordSizeAt = 0x00,
    HeaderSizeAt = 0x02,
    FileTypeAt = 0x04,
    BlockKiBAt = 0x05,
    RecordCountAt = 0x06,
    FirstBlockAt = 0x0E,
    FieldCountAt = 0x21,
    OldKeyAt = 0x25,
    VersionAt = 0x39,
    OldFieldsAt = 0x58,
    KeyAt = 0x5C,
    CodePageAt = 0x6A,
    FieldsAt = 0x78,
};

enum FileType { KeyedTable = 0, PlainTable = 2 };
enum Version { Paradox3 = 3, Paradox4 = 5, Paradox7 = 12, Newest = 15 };

constexpr int BlockHeaderSize = 6;

class ParadoxReader
{
public:
    ParadoxReader(QByteArrayView table, QByteArrayView memos)
        : m_table(table), m_memos(memos),
          m_header(Slice(table, 0, LittleEndianAt<quint16>(table, HeaderSizeAt))),
          m_version(ByteAt(m_header, VersionAt)),
          m_recordSize(LittleEndianAt<quint16>(m_header, RecordSizeAt))
    {
        const int type = ByteAt(m_header, FileTypeAt);
        if ((type != KeyedTable && type != PlainTable) || m_version < Paradox3 || m_version > Newest
            || m_recordSize == 0)
            throw DamagedFile();
        if (LittleEndianAt<quint32>(m_header, m_version < Paradox4 ? OldKeyAt : KeyAt) != 0)
            throw EncryptedDatabase();
    }

    RecordSet Read()
    {
        const std::vector<QByteArrayView> blocks = RecordBlocks();
        ChooseCodePage();
        RecordSet table{ReadFields()};
        for (const QByteArrayView block : blocks) {
            for (qsizetype at = 0; at < block.size(); at += m_recordSize)
                table.Records.push_back(ReadRecord(block.sliced(at, m_recordSize)));
        }
        return table;
    }

private:
    void ChooseCodePage()
    {
        // Up to version 3.5 there was only DOS, and a table did not name its code page.
        const int number = m_version < Paradox4 ? 0 : LittleEndianAt<quint16>(m_header, CodePageAt);
        m_codePage = CodePage(number != 0 ? number : DosCodePage);
    }

    /// Answers their names.
    QStringList ReadFields()
    {
        const int count = LittleEndianAt<quint16>(m_header, FieldCountAt);
        if (count == 0)
            throw DamagedFile();
        qint64 at = m_version < Paradox4 ? OldFieldsAt : FieldsAt;
        for (int i = 0; i < count; ++i, at += 2)
            m_fields.push_back({ByteAt(m_header, at), ByteAt(m_header, at + 1)});

        // A pointer for the table's name and for each field's, and then the table's name.
        at += 4 * (1 + count) + (m_version < Paradox7 ? 79 : 261);
        QStringList names;
        while (names.size() < count) {
            const QByteArrayView name = UpTo(SliceFrom(m_header, at), '\0');
            names.append(m_codePage.Decode(name));
            at += name.size() + 1;
        }
        return names;
    }

    /// The filled part of each block, in the order of their chain.
    std::vector<QByteArrayView> RecordBlocks() const
    {
        if (LittleEndianAt<quint32>(m_header, RecordCountAt) == 0)
            return {};
        const qint64 blockSize = ByteAt(m_header, BlockKiBAt) * 1024;
        std::vector<QByteArrayView> blocks;
        QSet<int> visited;
        for (int number = LittleEndianAt<quint16>(m_header, FirstBlockAt); number != 0;) {
            const QByteArrayView block =
                SliceFrom(m_table, m_header.size() + (number - 1) * blockSize);
            const int lastRecordAt = LittleEndianAt<qint16>(block, 4);
            const int size =
                lastRecordAt < 0 ? 0 : (lastRecordAt / m_recordSize + 1) * m_recordSize;
            if (visited.contains(number) || BlockHeaderSize + size > blockSize)
                throw DamagedFile();
            visited.insert(number);
            blocks.push_back(Slice(block, BlockHeaderSize, size));
            number = LittleEndianAt<quint16>(block);
        }
        return blocks;
    }

    Record ReadRecord(QByteArrayView bytes)
    {
        Record record;
        record.reserve(m_fields.size());
        for (const ParadoxField field : m_fields) {
            if (field.Size() == 0)
                throw DamagedFile();
            record.push_back(
                ParadoxValue(field, Slice(bytes, 0, field.Size()), m_memos, m_codePage));
            bytes = bytes.sliced(field.Size());
        }
        return record;
    }

    QByteArrayView m_table;
    QByteArrayView m_memos;
    QByteArrayView m_header;
    int m_version;
    int m_recordSize;
    std::vector<ParadoxField> m_fields;
    CodePage m_codePage;
};

} // namespace

RecordSet ReadParadox(QByteArrayView table, QByteArrayView memos)
{
    return ParadoxReader(table, memos).Read();
}

} // namespace vantrell::decoder
