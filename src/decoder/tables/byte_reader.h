#pragma once

#include "decoder/refusal.h"

#include <QByteArrayView>
#include <QtEndian>

namespace vantrell::decoder {

Refusal DamagedDatabase();
Refusal EncryptedDatabase();
Refusal MissingMemoFile();

// Whatever reaches outside the bytes throws DamagedDatabase().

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

} // namespace vantrell::decoder
