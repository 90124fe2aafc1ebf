#include "decoder/pictures/pict_inks.h"

#include "decoder/pictures/pict_geometry.h"
#include "decoder/pictures/pict_raster.h"

#include <algorithm>

namespace vantrell::decoder {

namespace {

enum Opcode : quint32 {
    BackgroundPattern = 0x02,
    PenSize = 0x07,
    PenMode = 0x08,
    PenPattern = 0x09,
    FillPattern = 0x0A,
    OldForeground = 0x0E,
    OldBackground = 0x0F,
    BackgroundColorPattern = 0x12,
    PenColorPattern = 0x13,
    FillColorPattern = 0x14,
    RgbForeground = 0x1A,
    RgbBackground = 0x1B,
};

enum Mode : quint32 { SetBitsOnly = 9, ForPrintersOnly = 23 };

constexpr int PatternSide = 8;

/// One of eight colours, with a bit for each printing ink.
QRgb TakeOldColor(Cursor &cursor)
{
    enum Ink : quint32 { Black = 0x20, Yellow = 0x40, Magenta = 0x80, Cyan = 0x100 };
    const quint32 inks = cursor.TakeNumber(4);
    const auto lightPast = [inks](Ink ink) { return inks & (ink | Black) ? 0 : 255; };
    return qRgb(lightPast(Cyan), lightPast(Magenta), lightPast(Yellow));
}

} // namespace

bool PictInks::Perform(quint32 opcode, Cursor &cursor)
{
    if (opcode == BackgroundPattern) {
        m_patterns[Background] = PatternOf(cursor.Take(PatternSide));
    } else if (opcode == PenPattern || opcode == FillPattern) {
        m_patterns[Pen + (opcode - PenPattern)] = PatternOf(cursor.Take(PatternSide));
    } else if (opcode >= BackgroundColorPattern && opcode <= FillColorPattern) {
        m_patterns[opcode - BackgroundColorPattern] = TakeColorPattern(cursor);
    } else if (opcode == OldForeground || opcode == OldBackground) {
        (opcode == OldForeground ? m_foreground : m_background) = TakeOldColor(cursor);
    } else if (opcode == RgbForeground || opcode == RgbBackground) {
        (opcode == RgbForeground ? m_foreground : m_background) = TakePictColor(cursor);
    } else if (opcode == PenSize) {
        const QPoint size = TakePictPoint(cursor);
        m_penWidth = std::max(size.x(), size.y());
    } else if (opcode == PenMode) {
        m_penMode = cursor.TakeNumber(2);
    } else {
        return false;
    }
    return true;
}

QBrush PictInks::Brush(Use use) const
{
    if (use == Pen && m_penMode == ForPrintersOnly)
        return Qt::NoBrush;
    Pattern pattern = m_patterns[use];
    if (pattern.depth() == 1) {
        const bool hasGround = use != Pen || m_penMode != SetBitsOnly;
        pattern.setColorTable({hasGround ? m_background : qRgba(0, 0, 0, 0), m_foreground});
    }
    return pattern.convertToFormat(QImage::Format_ARGB32);
}

PictInks::Pattern PictInks::PatternOf(QByteArrayView rows)
{
    Pattern pattern(PatternSide, PatternSide, QImage::Format_Mono);
    for (int y = 0; y < PatternSide; ++y)
        *pattern.scanLine(y) = rows[y];
    return pattern;
}

PictInks::Pattern PictInks::TakeColorPattern(Cursor &cursor)
{
    constexpr quint32 OneColor = 2;
    const quint32 kind = cursor.TakeNumber(2);
    cursor.Take(PatternSide); // for a screen without colours
    if (kind != OneColor)
        return PictRaster(cursor, false).TakeRows(cursor, true);
    Pattern pattern(1, 1, QImage::Format_RGB32);
    pattern.fill(TakePictColor(cursor));
    return pattern;
}

} // namespace vantrell::decoder
