#pragma once

#include "base/code_page.h"

#include <QByteArrayView>
#include <QString>

namespace vantrell::decoder {

/// Decodes the 8-bit text of one DOS, Windows or Macintosh code page.
class CodePage
{
public:
    explicit CodePage(int number = WesternCodePage);

    /// For a file that names none: UTF-8, or the western code page of DOS or of Windows.
    static CodePage Guess(QByteArrayView text);

    /// Throws Refusal when the code page is unknown and the text is more than ASCII.
    QString Decode(QByteArrayView bytes);

private:
    int m_number;
    QStringDecoder m_decoder;
};

} // namespace vantrell::decoder
