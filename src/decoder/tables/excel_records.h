#pragma once

#include "decoder/byte_reader.h"

#include <QByteArray>
#include <QString>

namespace vantrell::decoder {

/// The records of a workbook: the file itself up to Excel 4, a stream inside it from Excel 5 on.
QByteArray ExcelStream(const QByteArray &file);

/// Walks over the records of a workbook. A record that is carried on in CONTINUE records reads
/// as one. Whatever runs past the end throws Refusal.
class ExcelRecords
{
public:
    explicit ExcelRecords(QByteArrayView stream) : m_rest(stream) {}

    /// Moves to the next record and answers its type.
    int Next();

    /// The unread bytes of the record, up to where it is carried on.
    qsizetype Remaining() const { return m_data.size(); }
    bool AtEndOfRecord() const { return m_data.empty() && !IsContinued(); }

    QByteArray Bytes(qint64 count);

    template <typename T>
    T Read()
    {
        return LittleEndianAt<T>(Bytes(sizeof(T)));
    }

    /// A text of Excel 97, from the byte that follows its length.
    QString UnicodeText(int length);

private:
    bool IsContinued() const;
    void Continue();
    int TakeRecord();

    QByteArrayView m_data;
    QByteArrayView m_rest;
};

} // namespace vantrell::decoder
