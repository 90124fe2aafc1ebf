#pragma once

#include "decoder/pictures/pict_inks.h"

#include <QHash>
#include <QPainter>

namespace vantrell::decoder {

/// Sets the texts of a PICT file, which takes a QGuiApplication for the fonts.
class PictText
{
public:
    PictText(QPainter &painter, const PictInks &inks) : m_painter(painter), m_inks(inks) {}

    /// Answers whether the opcode sets a text or chooses its font. Throws Refusal.
    bool Perform(quint32 opcode, Cursor &cursor);

private:
    void TakeFontName(Cursor entry);
    void Draw(quint32 opcode, Cursor &cursor);
    QFont Font() const;

    QPainter &m_painter;
    const PictInks &m_inks;
    QPointF m_place;
    quint32 m_fontNumber = 0;
    quint32 m_styles = 0;
    int m_size = 0;
    QHash<quint32, QString> m_fontNames = {
        {2, "Times"}, {4, "Courier"}, {20, "Times"}, {22, "Courier"}};
};

} // namespace vantrell::decoder
