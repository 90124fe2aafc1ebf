#include "platform/desktop/programs.h"

#include "platform/desktop/failure.h"
#include "platform/desktop/paths.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace vantrell {

void StartProgram(const QString &path, const QStringList &arguments)
{
    if (!QProcess::startDetached(RequireFile(path), arguments))
        throw Failure("Cannot start " + path);
}

void OpenDocument(const QString &path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(RequireFile(path))))
        throw Failure("No program can show " + path);
}

} // namespace vantrell
