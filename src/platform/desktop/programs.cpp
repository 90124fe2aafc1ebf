#include "platform/desktop/programs.h"

#include "platform/desktop/controls.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/paths.h"
#include "platform/desktop/x11.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace vantrell {

namespace {

constexpr std::array SystemInformationPrograms{
    "hardinfo2",           "hardinfo",          "kinfocenter", "cpu-x", "gnome-system-monitor",
    "mate-system-monitor", "xfce4-taskmanager", "qps",         "lxtask"};

constexpr int LongestTitle = 254;
constexpr int QueryMilliseconds = 2000;

bool IsKnownToLackProgram(const QString &mimeType)
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", mimeType});
    return query.waitForFinished(QueryMilliseconds) && query.exitCode() == 0
           && query.readAllStandardOutput().trimmed().isEmpty();
}

// The desktop's opener runs on its own, so that its failure would go unseen.
bool NothingOpens(const QString &file)
{
    if (!x11::IsInUse() || !qEnvironmentVariableIsEmpty("BROWSER"))
        return false;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    QStringList names = QStringList(type.name()) + type.aliases();
    // Only the openers of full desktops fall back on a more general type.
    if (!qEnvironmentVariableIsEmpty("XDG_CURRENT_DESKTOP"))
        names += type.allAncestors();
    if (type.inherits("text/html"))
        names.append("x-scheme-handler/http");
    return std::all_of(names.cbegin(), names.cend(), IsKnownToLackProgram);
}

} // namespace

void StartProgram(const QString &path, const QStringList &arguments)
{
    if (!QProcess::startDetached(RequireFile(path), arguments))
        throw Failure("Cannot start " + path);
}

void OpenDocument(const QString &path)
{
    const QString file = RequireFile(path);
    if (NothingOpens(file) || !QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        throw Failure("No program can show " + path);
}

void StartSystemInformation()
{
    for (const char *name : SystemInformationPrograms) {
        if (const QString path = QStandardPaths::findExecutable(name); !path.isEmpty())
            return StartProgram(path);
    }
    throw Failure("No system-information program is installed.");
}

bool ActivateByTitle(const QString &title)
{
    const ScopedPointerShape hourglass(Qt::WaitCursor);
    bool activated = false;
    for (const x11::TitledWindow &window : x11::TitledWindows()) {
        if (!window.Title.left(LongestTitle).contains(title, Qt::CaseInsensitive))
            continue;
        activated = window.Managed;
        if (activated)
            x11::Activate(window.Id);
    }
    return activated;
}

void EndProgramAtOnce()
{
    // Nothing is torn down, so a leak checker would take what Qt keeps for each thread as lost.
    // It does not look here; the tests and the monkey end in the usual way and are checked.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace vantrell
