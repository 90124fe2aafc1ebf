#pragma once

#include <QImage>

class QPainter;

namespace vantrell {

/// A picture that is painted smoothly at any size, and remembers its copy for the last one.
class StretchedPicture
{
public:
    explicit StretchedPicture(const QImage &picture = {}) : m_picture(picture) {}

    const QImage &Original() const { return m_picture; }

    void Paint(QPainter &painter, const QRect &area);

private:
    QImage m_picture;
    QImage m_stretched;
};

/// Whether nothing can show through the picture.
inline bool IsOpaque(const QImage &picture)
{
    return !picture.isNull() && !picture.hasAlphaChannel();
}

} // namespace vantrell
