#include "decoder/tables/excel_records.h"

#include <librevenge-stream/librevenge-stream.h>

#include <algorithm>
#include <memory>

namespace vantrell::decoder {

namespace {

constexpr int ContinueRecord = 0x3C;
constexpr int RecordHeaderSize = 4;

enum TextFlag { Wide = 0x01, Phonetic = 0x04, Formatted = 0x08 };

QByteArray ReadToEnd(librevenge::RVNGInputStream &stream)
{
    constexpr unsigned long ChunkSize = 64 * 1024;
    QByteArray bytes;
    unsigned long count = 0;
    while (const unsigned char *chunk = stream.read(ChunkSize, count)) {
        if (count == 0)
            break;
        bytes.append(QByteArrayView(chunk, qsizetype(count)));
    }
    return bytes;
}

} // namespace

QByteArray ExcelStream(const QByteArray &file)
{
    if (!file.startsWith("\xD0\xCF\x11\xE0"))
        return file;
    librevenge::RVNGStringStream container(reinterpret_cast<const uchar *>(file.constData()),
                                           unsigned(file.size()));
    // A workbook saved for both Excel 97 and 95 has two streams, and the first is the richer.
    for (const char *name : {"Workbook", "WORKBOOK", "workbook", "Book", "BOOK", "book"}) {
        if (const std::unique_ptr<librevenge::RVNGInputStream> stream{
                container.getSubStreamByName(name)})
            return ReadToEnd(*stream);
    }
    throw DamagedFile();
}

int ExcelRecords::Next()
{
    while (IsContinued())
        TakeRecord();
    return TakeRecord();
}

QByteArray ExcelRecords::Bytes(qint64 count)
{
    QByteArray bytes;
    while (bytes.size() < count) {
        if (m_data.empty())
            Continue();
        const qsizetype part = std::min(count - bytes.size(), qint64(m_data.size()));
        bytes.append(m_data.first(part));
        m_data = m_data.sliced(part);
    }
    return bytes;
}

QString ExcelRecords::UnicodeText(int length)
{
    if (length == 0 && AtEndOfRecord())
        return {};
    auto flags = Read<quint8>();
    const qint64 runCount = flags & Formatted ? Read<quint16>() : 0;
    const qint64 phoneticSize = flags & Phonetic ? Read<quint32>() : 0;

    QString text;
    while (text.size() < length) {
        // Each further part of a text says anew how wide its characters are.
        if (m_data.empty())
            flags = Read<quint8>();
        const int width = flags & Wide ? 2 : 1;
        const QByteArrayView character = Slice(m_data, 0, width);
        text += QChar(width == 2 ? LittleEndianAt<quint16>(character) : ByteAt(character, 0));
        m_data = m_data.sliced(width);
    }
    Bytes(runCount * 4 + phoneticSize);
    return text;
}

bool ExcelRecords::IsContinued() const
{
    return m_rest.size() >= RecordHeaderSize && LittleEndianAt<quint16>(m_rest) == ContinueRecord;
}

void ExcelRecords::Continue()
{
    if (!IsContinued())
        throw DamagedFile();
    TakeRecord();
}

int ExcelRecords::TakeRecord()
{
    const int type = LittleEndianAt<quint16>(m_rest);
    m_data = Slice(m_rest, RecordHeaderSize, LittleEndianAt<quint16>(m_rest, 2));
    m_rest = m_rest.sliced(RecordHeaderSize + m_data.size());
    return type;
}

} // namespace vantrell::decoder
