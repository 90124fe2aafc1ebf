#include "workspace/number_icons.h"

#include "core/art.h"
#include "core/pseudo_files.h"
#include "platform/desktop/twips.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cstdlib>

namespace vantrell {

namespace {

// In twips.
constexpr int GridCell = 450;
constexpr int StackCell = 300;
constexpr QSize IconSize(GridCell, GridCell);

// In pixels. A badge hangs a little below its icon, so as to cover less of it.
constexpr int BadgeFontSize = 15;
constexpr int BadgeHeight = 14;
constexpr int BadgeDrop = 5;
constexpr int BadgePadding = 4;
constexpr double BadgeRounding = 4;
constexpr QColor BadgeInk(0x1e, 0x25, 0x56);

QPoint CellOf(const NumberRecord &record, double cellSize)
{
    return {qFloor(record.Left / cellSize), qFloor(record.Top / cellSize)};
}

QRect IconPlaceOf(const NumberRecord &record)
{
    const QPoint cell = CellOf(record, GridCell);
    return ToPixels(QRect(QPoint(std::abs(cell.x()), std::abs(cell.y())) * GridCell, IconSize));
}

void PaintBadge(QPainter &painter, int number, const QRect &icon)
{
    const QString text = QString::number(number);
    const QFontMetrics metrics = painter.fontMetrics();
    QRect badge(0, 0, metrics.horizontalAdvance(text) + BadgePadding, BadgeHeight);
    badge.moveBottomRight(icon.bottomRight() + QPoint(0, BadgeDrop));
    painter.drawRoundedRect(QRectF(badge).adjusted(-0.5, -0.5, 0.5, 0.5), BadgeRounding,
                            BadgeRounding);
    painter.drawText(badge, Qt::AlignCenter | Qt::TextDontClip, text);
}

} // namespace

QList<int> StackOf(const NumberTable &table, int number)
{
    const QPoint cell = CellOf(table.Numbers[number], StackCell);
    QList<int> stack;
    for (int other = 1; other <= table.NumberCount; ++other) {
        if (CellOf(table.Numbers[other], StackCell) == cell)
            stack.append(other);
    }
    return stack;
}

QRect OutlineOf(const NumberRecord &record)
{
    return HasRectangle(record.Kind()) ? record.Rectangle() : QRect(record.Position(), IconSize);
}

QString SummaryOf(const NumberRecord &record)
{
    return KindInfoOf(record.File).Name + "   " + record.File.toLower();
}

QString ToolTipOf(const NumberTable &table, int number)
{
    const NumberRecord &record = table.Numbers[number];
    QString tip = QString::number(number);
    if (const qsizetype others = StackOf(table, number).size() - 1; others > 0)
        tip += QString("+%1").arg(others);
    tip += QString(" %1 %2,%3").arg(KindInfoOf(record.File).Name).arg(record.Left).arg(record.Top);
    if (HasRectangle(record.Kind()))
        tip += QString(",%1,%2").arg(record.Width).arg(record.Height);
    return tip;
}

void NumberIcons::Rebuild(const NumberTable &table)
{
    m_icons.clear();
    for (int number = 1; number <= table.NumberCount; ++number) {
        const NumberRecord &record = table.Numbers[number];
        if (record.File != DeletedFile)
            m_icons.append({number, IconPlaceOf(record), PictureOf(record.File)});
    }
}

void NumberIcons::Hide(int number)
{
    m_icons.removeIf([number](const Icon &icon) { return icon.Number == number; });
}

int NumberIcons::NumberAt(QPoint point) const
{
    const auto top = std::find_if(m_icons.crbegin(), m_icons.crend(),
                                  [point](const Icon &icon) { return icon.Place.contains(point); });
    return top == m_icons.crend() ? 0 : top->Number;
}

void NumberIcons::Paint(QPainter &painter, const QRect &area) const
{
    QList<Icon> seen = m_icons;
    seen.removeIf([&](const Icon &icon) {
        return !area.intersects(icon.Place + QMargins(1, 0, 1, BadgeDrop + 1))
               || NumberAt(icon.Place.center()) != icon.Number;
    });
    for (const Icon &icon : std::as_const(seen))
        painter.drawPixmap(icon.Place.topLeft(), icon.Picture);

    QFont font("Arial");
    font.setPixelSize(BadgeFontSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(BadgeInk);
    painter.setBrush(Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Icon &icon : std::as_const(seen))
        PaintBadge(painter, icon.Number, icon.Place);
}

QPixmap NumberIcons::PictureOf(const QString &file)
{
    const QString art = KindInfoOf(file).Icon;
    if (!m_pictures.contains(art))
        m_pictures.insert(art, ArtPicture(art));
    return m_pictures.value(art);
}

} // namespace vantrell
