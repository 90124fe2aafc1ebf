#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

class QSvgRenderer;

namespace vantrell {

/// An SVG drawing, read only when it has to be drawn. The build draws the program's own
/// drawings at their own size ahead of time, and the program uses that picture where it fits.
class Drawing
{
public:
    explicit Drawing(QString path);
    ~Drawing();

    /// The size that the drawing was made for.
    QSize Size();

    /// The drawing stretched to `size`, transparent where nothing is drawn.
    QImage At(QSize size);

private:
    const QImage &Predrawn();
    QSvgRenderer &Renderer();

    QString m_path;
    std::optional<QImage> m_predrawn;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

/// How a drawing looks at `size`: the one way that the program and its build both draw.
QImage Draw(QSvgRenderer &drawing, QSize size);

/// Where the build keeps its picture of a drawing that the program has among its resources.
QString PredrawnPath(const QString &drawingPath);

/// A picture as the build stores it: its width and height, then its pixels as they lie in memory.
QByteArray PredrawnBytes(const QImage &picture);

} // namespace vantrell
