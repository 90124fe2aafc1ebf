#pragma once

#include "player/hypertext/hypertext_layout.h"

namespace vantrell {

struct ShowContext;

/// A hypertext file as a show holds it, open at one of its pages.
struct HypertextDocument
{
    QString File;
    PageHeader Header;
    QImage BackPicture;
    QString Body;
    QString PageName;

    /// Reads a file and its background picture, which may be searched for while events run. A file
    /// that cannot be read has one empty page; one without a header is all body.
    static HypertextDocument Open(const QString &file, const ShowContext &context);

    /// The same body at another page, with the header as the file has it now. Events run meanwhile.
    /// Throws Failure.
    HypertextDocument TurnedTo(const QString &pageName, const ShowContext &context) const;

    /// Throws Failure.
    HypertextPage Render(QSize pixels, qreal pixelRatio) const;
};

} // namespace vantrell
