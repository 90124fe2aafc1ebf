#include "picture_files.h"

#include "platform/desktop/failure.h"
#include "platform/pictures/picture_loader.h"

#include <QBuffer>

namespace vantrell {

QByteArray Encoded(const QImage &picture, const char *format)
{
    QBuffer buffer;
    picture.save(&buffer, format, 100);
    return buffer.data();
}

QByteArray EpsRunning(const QByteArray &program)
{
    return "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 4 2\n%%EndComments\n" + program + '\n';
}

QString Sketch(const QImage &picture)
{
    QStringList rows(picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixelColor(x, y).rgba();
            const int color = qRed(pixel) / 128 + qGreen(pixel) / 128 * 2 + qBlue(pixel) / 128 * 4;
            rows[y] += qAlpha(pixel) == 0 ? '.' : "krgybmcw"[color];
        }
    }
    return rows.join('/');
}

QString LoadFailure(const QString &path, const std::stop_token &stop)
{
    try {
        LoadPicture(path, stop);
        return {};
    } catch (const Failure &failure) {
        return failure.Description();
    }
}

} // namespace vantrell
