#pragma once

#include "decoder/refusal.h"

#include <QByteArrayView>

namespace vantrell::decoder {

inline Refusal DamagedPicture()
{
    return Refusal("The picture is damaged, too large or of an unknown variant.");
}

/// Reads from the front of some bytes. Running past their end throws DamagedPicture().
class Cursor
{
public:
    explicit Cursor(QByteArrayView bytes) : m_size(bytes.size()), m_rest(bytes) {}

    bool AtEnd() const { return m_rest.isEmpty(); }
    bool StartsWith(quint8 byte) const { return m_rest.startsWith(char(byte)); }
    QByteArrayView TakeRest() { return Take(m_rest.size()); }

    QByteArrayView Take(qsizetype count)
    {
        if (count < 0 || count > m_rest.size())
            throw DamagedPicture();
        const QByteArrayView taken = m_rest.first(count);
        m_rest = m_rest.sliced(count);
        return taken;
    }

    /// An unsigned number of up to four bytes, the highest first.
    quint32 TakeNumber(qsizetype size)
    {
        quint32 number = 0;
        for (const char byte : Take(size))
            number = number << 8 | quint8(byte);
        return number;
    }

    /// Skips the padding up to the next multiple of `unit` bytes from the start.
    void Align(qsizetype unit) { Take((unit - (m_size - m_rest.size()) % unit) % unit); }

private:
    qsizetype m_size;
    QByteArrayView m_rest;
};

} // namespace vantrell::decoder
