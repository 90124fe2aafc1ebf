#pragma once

#include "decoder/byte_reader.h"

#include <QBrush>
#include <QImage>

namespace vantrell::decoder {

/// The colours, patterns and pen that a PICT file has chosen so far.
class PictInks
{
public:
    enum Use { Background, Pen, Fill };

    /// Answers whether the opcode is one of these choices. Throws Refusal.
    bool Perform(quint32 opcode, Cursor &cursor);

    QColor Foreground() const { return m_foreground; }
    QBrush Brush(Use use) const;
    int PenWidth() const { return m_penWidth; }

private:
    /// One bit a pixel for the two current colours, or a picture with colours of its own.
    using Pattern = QImage;

    static Pattern PatternOf(QByteArrayView rows);
    static Pattern TakeColorPattern(Cursor &cursor);

    QRgb m_foreground = qRgb(0, 0, 0);
    QRgb m_background = qRgb(255, 255, 255);
    Pattern m_patterns[3] = {PatternOf(QByteArray(8, '\0')), PatternOf(QByteArray(8, '\xFF')),
                             PatternOf(QByteArray(8, '\xFF'))};
    int m_penWidth = 1;
    quint32 m_penMode = 0;
};

} // namespace vantrell::decoder
