#include "decoder/pictures/temporary_file.h"

#include "decoder/refusal.h"

#include <QDir>
#include <QFile>

namespace vantrell::decoder {

QString WriteTemporaryFile(const QString &name, const QByteArray &bytes)
{
    QFile file(QDir::temp().absoluteFilePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw Refusal("Cannot write a temporary file: " + file.errorString());
    return file.fileName();
}

} // namespace vantrell::decoder
