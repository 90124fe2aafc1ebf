#include "core/drawing.h"

#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <cstring>

namespace vantrell {

namespace {

constexpr QImage::Format PictureFormat = QImage::Format_ARGB32_Premultiplied;
constexpr QLatin1StringView DrawingFolder(":/art/");
constexpr QLatin1StringView PredrawnFolder(":/predrawn/");

struct PictureHeader
{
    quint32 Width;
    quint32 Height;
};

QImage ReadPredrawn(const QString &drawingPath)
{
    const QString path = PredrawnPath(drawingPath);
    if (path.isEmpty())
        return {};
    const QByteArray bytes = QResource(path).uncompressedData();
    PictureHeader header{};
    if (bytes.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, bytes.constData(), sizeof header);
    const int width = int(header.Width);
    const int height = int(header.Height);
    if (bytes.size() != qsizetype(sizeof header) + qsizetype(width) * height * 4)
        return {};
    QImage picture(width, height, PictureFormat);
    const char *pixels = bytes.constData() + sizeof header;
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), pixels + qsizetype(y) * width * 4, width * 4);
    return picture;
}

} // namespace

Drawing::Drawing(QString path) : m_path(std::move(path)) {}

Drawing::~Drawing() = default;

QSize Drawing::Size()
{
    return Predrawn().isNull() ? Renderer().defaultSize() : Predrawn().size();
}

QImage Drawing::At(QSize size)
{
    if (!Predrawn().isNull() && size == Predrawn().size())
        return Predrawn();
    return Draw(Renderer(), size);
}

const QImage &Drawing::Predrawn()
{
    if (!m_predrawn)
        m_predrawn = ReadPredrawn(m_path);
    return *m_predrawn;
}

QSvgRenderer &Drawing::Renderer()
{
    if (!m_renderer)
        m_renderer = std::make_unique<QSvgRenderer>(m_path);
    return *m_renderer;
}

QImage Draw(QSvgRenderer &drawing, QSize size)
{
    if (!drawing.isValid() || size.isEmpty())
        return {};
    QImage picture(size, PictureFormat);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    return picture;
}

QString PredrawnPath(const QString &drawingPath)
{
    if (!drawingPath.startsWith(DrawingFolder) || !drawingPath.endsWith(".svg"))
        return {};
    QString path = drawingPath;
    path.replace(0, DrawingFolder.size(), PredrawnFolder);
    path.replace(path.size() - 4, 4, ".argb");
    return path;
}

QByteArray PredrawnBytes(const QImage &picture)
{
    const QImage pixels = picture.convertToFormat(PictureFormat);
    const PictureHeader header{quint32(pixels.width()), quint32(pixels.height())};
    QByteArray bytes(reinterpret_cast<const char *>(&header), sizeof header);
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), pixels.width() * 4);
    return bytes;
}

} // namespace vantrell
