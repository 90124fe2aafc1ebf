#include "support/pipes.h"

#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrell {

Pipe::Pipe(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (mkfifo(name.constData(), 0600) != 0)
        throw std::runtime_error("Cannot make a pipe: " + name.toStdString());
    m_writer = std::jthread([name](const std::stop_token &stop) {
        while (!stop.stop_requested()) {
            // Without a reader this fails at once.
            const int descriptor = open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (descriptor >= 0)
                close(descriptor);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

QString SystemDevice(const QString &name, const QString &folder)
{
    const QString system = "/dev/" + name;
    if (geteuid() != 0)
        return system;
    struct stat status = {};
    const QString path = folder + name;
    const bool made =
        stat(QFile::encodeName(system).constData(), &status) == 0
        && mknod(QFile::encodeName(path).constData(), status.st_mode, status.st_rdev) == 0;
    return made ? path : QString();
}

} // namespace vantrell
