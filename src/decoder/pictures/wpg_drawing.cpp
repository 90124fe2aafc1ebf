#include "decoder/pictures/wpg_drawing.h"

#include "decoder/wire/picture_wire.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <librevenge-stream/librevenge-stream.h>
#include <librevenge/librevenge.h>
#include <libwpg/libwpg.h>

#include <algorithm>

namespace vantrell::decoder {

namespace {

QByteArray SvgOf(const QByteArray &bytes)
{
    librevenge::RVNGStringStream stream(reinterpret_cast<const uchar *>(bytes.constData()),
                                        unsigned(bytes.size()));
    librevenge::RVNGStringVector pages;
    librevenge::RVNGSVGDrawingGenerator generator(pages, "");
    if (!libwpg::WPGraphics::parse(&stream, &generator) || pages.empty())
        return {};
    return pages[0].cstr();
}

/// An image is the one thing that could name another file.
bool IsDrawingWithoutImages(const QByteArray &svg)
{
    QStringList elements;
    for (QXmlStreamReader xml(svg); !xml.atEnd();) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            elements.append(xml.name().toString());
    }
    const QStringList marks = {"ellipse", "line", "path", "polygon", "polyline", "rect", "text"};
    return !elements.contains("image")
           && std::any_of(marks.begin(), marks.end(),
                          [&](const QString &mark) { return elements.contains(mark); });
}

} // namespace

QImage ReadWpgDrawing(const QByteArray &bytes)
{
    const QByteArray svg = SvgOf(bytes);
    if (!IsDrawingWithoutImages(svg))
        return {};
    QSvgRenderer drawing(svg);
    const QSize size = drawing.viewBox().size(); // in points, like the other drawings
    if (!wire::IsAcceptableSize(size.width(), size.height()))
        return {};
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();
    return picture;
}

} // namespace vantrell::decoder
