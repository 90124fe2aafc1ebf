#pragma once

#include <QByteArray>
#include <QtEndian>

#include <initializer_list>

// For spelling out the contents of small binary files.

namespace vantrell {

/// The bytes that hexadecimal digits spell; blanks between them are passed over.
inline QByteArray Hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

/// The bytes of a number, the lowest first.
template <typename Number>
QByteArray LittleEndian(Number number)
{
    QByteArray bytes(sizeof number, '\0');
    qToLittleEndian(number, bytes.data());
    return bytes;
}

template <typename Number>
QByteArray LittleEndian(std::initializer_list<qint64> numbers)
{
    QByteArray bytes;
    for (const qint64 number : numbers)
        bytes += LittleEndian(Number(number));
    return bytes;
}

/// The bytes of a number, the highest first.
template <typename Number>
QByteArray BigEndian(Number number)
{
    return LittleEndian(qbswap(number));
}

inline QByteArray Patched(QByteArray bytes, qsizetype offset, const QByteArray &patch)
{
    return bytes.replace(offset, patch.size(), patch);
}

} // namespace vantrell
