#include "support/printers.h"

#include <QDebug>

void PrintTo(const QString &text, std::ostream *out)
{
    *out << QDebug::toString(text);
}

void PrintTo(const QColor &color, std::ostream *out)
{
    *out << color.name(QColor::HexArgb);
}

void PrintTo(const QPoint &point, std::ostream *out)
{
    *out << QDebug::toString(point);
}

void PrintTo(const QSize &size, std::ostream *out)
{
    *out << QDebug::toString(size);
}

void PrintTo(const QRect &rectangle, std::ostream *out)
{
    *out << QDebug::toString(rectangle);
}

std::ostream &operator<<(std::ostream &out, const QString &text)
{
    return out << text.toStdString();
}
