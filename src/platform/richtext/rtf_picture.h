#pragma once

#include <QImage>

#include <optional>

namespace vantrell {

class RtfTokenizer;

/// An embedded picture. The image of a drawing is blank: its .wmf file has yet to be decoded.
struct RtfPicture
{
    QSize Size; ///< in the document, in pixels
    QImage Image;
    QByteArray WmfFile;
};

/// Reads the rest of a picture group. None when its data is damaged or of an unknown format.
std::optional<RtfPicture> ReadRtfPicture(RtfTokenizer &tokens);

/// The image with no more pixels than a screen shows at this size. A text document would keep
/// them all, and shrink them coarsely.
QImage ShrunkTo(const QImage &image, QSize size);

} // namespace vantrell
