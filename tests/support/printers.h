#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <ostream>

// Teaches GoogleTest to show Qt's values in its failure messages.
void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QColor &color, std::ostream *out);
void PrintTo(const QPoint &point, std::ostream *out);
void PrintTo(const QSize &size, std::ostream *out);
void PrintTo(const QRect &rectangle, std::ostream *out);
std::ostream &operator<<(std::ostream &out, const QString &text);
