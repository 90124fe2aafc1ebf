#pragma once

#include "decoder/refusal.h"

#include <QByteArrayView>
#include <QtEndian>

namespace vantrell::decoder {

// Whatever reaches outside the bytes throws DamagedFile().

QByteArrayView Slice(QByteArrayView bytes, qint64 offset, qint64 size);
QByteArrayView SliceFrom(QByteArrayView bytes, qint64 offset);

/// The bytes before the first terminator, or all of them.
QByteArrayView UpTo(QByteArrayView bytes, char terminator);

template <typename T>
T LittleEndianAt(QByteArrayView bytes, qint64 offset = 0)
{
    return qFromLittleEndian<T>(Slice(bytes, offset, sizeof(T)).data());
}

template <typename T>
T BigEndianAt(QByteArrayView bytes, qint64 offset = 0)
{
    return qFromBigEndian<T>(Slice(bytes, offset, sizeof(T)).data());
}

inline quint8 ByteAt(QByteArrayView bytes, qint64 offset)
{
    return LittleEndianAt<quint8>(bytes, offset);
}

/// Reads from the front of some bytes.
class Cursor
{
public:
    explicit Cursor(QByteArrayView bytes) : m_size(bytes.size()), m_rest(bytes) {}

    bool AtEnd() const { return m_rest.isEmpty(); }
    bool StartsWith(quint8 byte) const { return m_rest.startsWith(char(byte)); }

    QByteArrayView Take(qsizetype count);
    QByteArrayView TakeRest() { return Take(m_rest.size()); }

    /// An unsigned number of up to four bytes, the highest first.
    quint32 TakeNumber(qsizetype size);

    /// Skips the padding up to the next multiple of `unit` bytes from the start.
    void Align(qsizetype unit);

private:
    qsizetype m_size;
    QByteArrayView m_rest;
};

} // namespace vantrell::decoder
