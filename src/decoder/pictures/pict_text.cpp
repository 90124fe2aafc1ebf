#include "decoder/pictures/pict_text.h"

#include "base/code_page.h"
#include "decoder/pictures/pict_geometry.h"

namespace vantrell::decoder {

namespace {

enum Opcode : quint32 {
    FontNumber = 0x03,
    Styles = 0x04,
    Size = 0x0D,
    Text = 0x28, ///< at a point; with one of the next two added, a step from the text before
    StepRight = 0x01,
    StepDown = 0x02,
    FontName = 0x2C,
};

enum Style : quint32 { Bold = 1, Italic = 2, Underlined = 4 };

constexpr int DefaultSize = 12;

QString TakeString(Cursor &cursor)
{
    return DecodeCodePage(cursor.Take(cursor.TakeNumber(1)), MacintoshCodePage);
}

} // namespace

bool PictText::Perform(quint32 opcode, Cursor &cursor)
{
    if (opcode == FontNumber)
        m_fontNumber = cursor.TakeNumber(2);
    else if (opcode == Styles)
        m_styles = cursor.TakeNumber(1);
    else if (opcode == Size)
        m_size = qint16(cursor.TakeNumber(2));
    else if (opcode == FontName)
        TakeFontName(Cursor(cursor.Take(cursor.TakeNumber(2))));
    else if ((opcode & ~(StepRight | StepDown)) == Text)
        Draw(opcode, cursor);
    else
        return false;
    return true;
}

void PictText::TakeFontName(Cursor entry)
{
    const quint32 number = entry.TakeNumber(2);
    m_fontNames.insert(number, TakeString(entry));
}

void PictText::Draw(quint32 opcode, Cursor &cursor)
{
    if (opcode == Text)
        m_place = TakePictPoint(cursor);
    if (opcode & StepRight)
        m_place.rx() += cursor.TakeNumber(1);
    if (opcode & StepDown)
        m_place.ry() += cursor.TakeNumber(1);
    m_painter.setFont(Font());
    m_painter.setPen(m_inks.Foreground());
    m_painter.drawText(m_place, TakeString(cursor).remove('\r'));
}

QFont PictText::Font() const
{
    QFont font({m_fontNames.value(m_fontNumber, "Helvetica"), "Helvetica"});
    font.setPixelSize(m_size > 0 ? m_size : DefaultSize);
    font.setBold(m_styles & Bold);
    font.setItalic(m_styles & Italic);
    font.setUnderline(m_styles & Underlined);
    return font;
}

} // namespace vantrell::decoder
