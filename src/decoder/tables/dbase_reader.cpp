#include "decoder/tables/dbase_reader.h"

#include "decoder/byte_reader.h"
#include "decoder/tables/code_page.h"
#include "decoder/tables/dbase_header.h"
#include "decoder/tables/dbase_memos.h"

#include <algorithm>

namespace vantrell::decoder {

namespace {

constexpr char Deleted = '*';
constexpr qsizetype EnoughToGuess = 1024 * 1024;

// A number that did not fit its field was stored as asterisks, and is as good as none.
Value NumberIn(QByteArrayView bytes)
{
    bool isNumber = false;
    const QByteArray digits = UpTo(bytes, '\0').trimmed().toByteArray().replace(',', '.');
    const double number = digits.toDouble(&isNumber);
    return isNumber ? Value(number) : Value();
}

Value DateIn(QByteArrayView bytes)
{
    const int digits = bytes.toByteArray().toInt();
    return MomentOn(QDate(digits / 10000, digits / 100 % 100, digits % 100));
}

Value TimestampIn(QByteArrayView bytes)
{
    return MomentOn(QDate::fromJulianDay(LittleEndianAt<qint32>(bytes)),
                    LittleEndianAt<qint32>(bytes, 4));
}

// Blank is how a field that was never set is stored, and the programs take it for false.
Value LogicalIn(QByteArrayView bytes)
{
    return bytes[0] == '?' ? Value() : Value(QByteArrayView("TtYy").contains(bytes[0]));
}

qint64 MemoBlockIn(QByteArrayView bytes)
{
    if (bytes.size() == 4 && bytes != QByteArrayView("    "))
        return LittleEndianAt<quint32>(bytes);
    return UpTo(bytes, '\0').toByteArray().toUInt();
}

QByteArrayView WithoutPadding(QByteArrayView bytes)
{
    bytes = UpTo(bytes, '\0');
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return bytes;
}

class DbaseReader
{
public:
    DbaseReader(QByteArrayView table, QByteArrayView memos)
        : m_header(ReadDbaseHeader(table)), m_memos(memos)
    {
        m_codePage = m_header.CodePageNumber ? CodePage(*m_header.CodePageNumber)
                                             : CodePage::Guess(SampleOfText());
    }

    RecordSet Read()
    {
        RecordSet table;
        for (const DbaseField &field : m_header.Fields)
            table.Columns.append(m_codePage.Decode(field.Name));
        for (const QByteArrayView bytes : LiveRecords()) {
            Record &record = table.Records.emplace_back();
            record.reserve(m_header.Fields.size());
            for (const DbaseField &field : m_header.Fields)
                record.push_back(IsSet(bytes, field.NullBit) ? Value() : ValueOf(field, bytes));
        }
        return table;
    }

private:
    std::vector<QByteArrayView> LiveRecords() const
    {
        std::vector<QByteArrayView> records;
        for (qsizetype at = 0; at < m_header.Records.size(); at += m_header.RecordSize) {
            if (m_header.Records[at] != Deleted)
                records.push_back(m_header.Records.sliced(at, m_header.RecordSize));
        }
        return records;
    }

    QByteArray SampleOfText() const
    {
        const auto isBeyondAscii = [](char byte) { return quint8(byte) >= 0x80; };
        QByteArray sample;
        for (const QByteArrayView record : LiveRecords()) {
            for (const DbaseField &field : m_header.Fields) {
                const QByteArray text = TextOf(field, record);
                if (std::any_of(text.begin(), text.end(), isBeyondAscii))
                    sample += text + "  ";
                if (sample.size() > EnoughToGuess)
                    return sample;
            }
        }
        return sample;
    }

    bool IsSet(QByteArrayView record, std::optional<int> bit) const
    {
        if (!bit || *bit / 8 >= m_header.Flags.Size)
            return false;
        return ByteAt(record, m_header.Flags.Offset + *bit / 8) >> (*bit % 8) & 1;
    }

    /// Empty for a field that is no text.
    QByteArray TextOf(const DbaseField &field, QByteArrayView record) const
    {
        const QByteArrayView bytes = record.sliced(field.Offset, field.Size);
        if (field.Type == 'V' && IsSet(record, field.ShortBit))
            return Slice(bytes, 0, quint8(bytes.back())).toByteArray();
        if (field.Type == 'C' || field.Type == 'V')
            return WithoutPadding(bytes).toByteArray();
        return field.Type == 'M' ? MemoAt(MemoBlockIn(bytes)) : QByteArray();
    }

    QByteArray MemoAt(qint64 block) const
    {
        if (block == 0)
            return {};
        if (m_memos.empty())
            throw MissingMemoFile();
        return m_header.HasFoxProMemos ? FoxProMemo(m_memos, block) : DbaseMemo(m_memos, block);
    }

    Value ValueOf(const DbaseField &field, QByteArrayView record)
    {
        const QByteArrayView bytes = record.sliced(field.Offset, field.Size);
        switch (field.Type) {
        case 'C':
        case 'V':
        case 'M':
            return TextOrNull(m_codePage.Decode(TextOf(field, record)));
        case 'N':
        case 'F':
            return NumberIn(bytes);
        case 'D':
            return DateIn(bytes);
        case 'T':
            return TimestampIn(bytes);
        case 'L':
            return LogicalIn(bytes);
        case 'I':
            return double(LittleEndianAt<qint32>(bytes));
        case 'Y':
            return double(LittleEndianAt<qint64>(bytes)) / 10000;
        case 'B':
            // FoxPro's letter for a double is dBASE's for a binary memo.
            if (field.Size == sizeof(double))
                return LittleEndianAt<double>(bytes);
            [[fallthrough]];
        case 'G':
        case 'P':
        case 'W':
            return MemoBlockIn(bytes) != 0 ? BinaryPlaceholder() : Value();
        case 'Q':
            return BinaryPlaceholder();
        default:
            throw DamagedFile();
        }
    }

    DbaseHeader m_header;
    QByteArrayView m_memos;
    CodePage m_codePage;
};

} // namespace

QString DbaseMemoEnding(QByteArrayView table)
{
    return ReadDbaseHeader(table).HasFoxProMemos ? "fpt" : "dbt";
}

RecordSet ReadDbase(QByteArrayView table, QByteArrayView memos)
{
    return DbaseReader(table, memos).Read();
}

} // namespace vantrell::decoder
