#pragma once

#include "core/number_table.h"

#include <QHash>
#include <QList>
#include <QPixmap>

class QPainter;

namespace vantrell {

/// The numbers that lie so close to this one that they hide each other, itself and deleted ones
/// included.
QList<int> StackOf(const NumberTable &table, int number);

/// The rectangle that marks where a number will be shown, in twips.
QRect OutlineOf(const NumberRecord &record);

/// What the status bar says of a number.
QString SummaryOf(const NumberRecord &record);

/// "5+2 Image 900,450,3000,2000" for number 5 in a stack of three.
QString ToolTipOf(const NumberTable &table, int number);

/// The icons of the numbers on their grid, a later one above an earlier one. Places are pixels.
class NumberIcons
{
public:
    void Rebuild(const NumberTable &table);

    /// Until the next Rebuild().
    void Hide(int number);

    /// The number whose icon is seen at a point, or 0.
    int NumberAt(QPoint point) const;

    void Paint(QPainter &painter, const QRect &area) const;

private:
    struct Icon
    {
        int Number;
        QRect Place;
        QPixmap Picture;
    };

    QPixmap PictureOf(const QString &file);

    QList<Icon> m_icons;
    QHash<QString, QPixmap> m_pictures;
};

} // namespace vantrell
