#pragma once

#include "player/hypertext/hypertext_file.h"
#include "player/hypertext/hypertext_link.h"

#include <QImage>
#include <QList>

namespace vantrell {

/// What a page is drawn on.
struct HypertextSheet
{
    QSize Size; ///< in pixels
    qreal PixelRatio = 1;
    QImage BackPicture; ///< lies in the top left corner, at its own size
    bool Wraps = false; ///< a preview wraps long lines; a show cuts them off
};

struct HypertextPage
{
    QImage Picture;
    QList<Hotspot> Hotspots; ///< in the order of drawing
};

/// Draws as much of the named page (see GetHypertextPage) as the sheet has room for. Throws
/// Failure when there is no such page, or when it shows more than 100 links.
HypertextPage RenderHypertext(const PageHeader &header, const QString &body,
                              const QString &pageName, const HypertextSheet &sheet);

} // namespace vantrell
