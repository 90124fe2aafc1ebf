#pragma once

#include <QRect>
#include <QString>

namespace vantrell {

/// What a click on a link does.
struct HypertextLink
{
    enum class Action { Message, Jump, RunList };

    Action Kind = Action::RunList;
    QString Argument; ///< the message, the page's name or the number list

    /// Reads what follows a marked word's first "|", such as "GContents|". Only the first 50
    /// characters count.
    static HypertextLink FromTarget(QStringView target);

    bool operator==(const HypertextLink &) const = default;
};

/// A link as it was drawn.
struct Hotspot
{
    QRect Area; ///< in twips of the page
    HypertextLink Link;

    /// The edges are outside.
    bool Contains(QPoint point) const;
};

} // namespace vantrell
