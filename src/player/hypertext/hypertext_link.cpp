#include "player/hypertext/hypertext_link.h"

#include "platform/desktop/files.h"

namespace vantrell {

namespace {

constexpr qsizetype LongestTarget = 50;

} // namespace

HypertextLink HypertextLink::FromTarget(QStringView target)
{
    const QString link = target.left(LongestTarget).toString().section('|', 0, 0);
    if (link.startsWith('M', Qt::CaseInsensitive))
        return {Action::Message, link.sliced(1).replace('@', CrLf)};
    if (link.startsWith('G', Qt::CaseInsensitive))
        return {Action::Jump, link.sliced(1)};
    return {Action::RunList, link.startsWith('R', Qt::CaseInsensitive) ? link.sliced(1) : link};
}

bool Hotspot::Contains(QPoint point) const
{
    const QPoint inside = point - Area.topLeft();
    return inside.x() > 0 && inside.x() < Area.width() && inside.y() > 0
           && inside.y() < Area.height();
}

} // namespace vantrell
