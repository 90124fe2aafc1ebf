#include "core/file_search.h"

#include "core/busy_window.h"
#include "core/text_functions.h"
#include "platform/desktop/drives.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/paths.h"
#include "platform/desktop/waiting.h"
#include "platform/desktop/windows.h"

#include <QDir>
#include <QRegularExpression>

namespace vantrell {

namespace {

constexpr qsizetype MostFolders = 1000;
constexpr qsizetype FoldersBeforeBusyWindow = 5;

// "C:\MEDIA\" gives "MEDIA\": the folder as it would lie on any other drive.
QString WithoutDrive(const QString &folder)
{
    return folder.mid(folder.indexOf(QRegularExpression(R"([/\\])")) + 1);
}

} // namespace

FileSearch::FileSearch(const QString &projectPath, QStringList drives, QWidget &owner,
                       std::stop_token stop)
    : m_projectFolder(projectPath.isEmpty() ? WithSeparator(QDir::currentPath())
                                            : FolderOf(projectPath)),
      m_drives(std::move(drives)), m_owner(owner), m_stop(std::move(stop))
{}

QString FileSearch::SearchMissingFile(const QString &path) const
{
    const QString name = FileNameOf(path);
    if (name.isEmpty())
        return {};

    QStringList folders = FirstFolders(path);
    std::optional<BusyWindow> window;
    for (qsizetype i = 0; i < std::min(folders.size(), MostFolders); ++i) {
        if (m_stop.stop_requested() || (window && !window->isVisible()))
            break;
        const QString folder = FindFolder(folders[i]).value_or(folders[i]);
        if (const auto found = FindFile(folder + name))
            return *found;

        if (window) {
            window->SetText("Find file : " + FileTitleOf(path) + " ? " + folder);
        } else if (i + 1 == FoldersBeforeBusyWindow) {
            SetOwner(window.emplace(Qt::WaitCursor), &m_owner);
            window->show();
        }
        if (folders.size() < MostFolders)
            folders += OrdinarySubfolders(folder);
        YieldToEvents();
    }
    return {};
}

QStringList FileSearch::FirstFolders(const QString &path) const
{
    QStringList folders{m_projectFolder};
    for (const QString &drive : m_drives)
        folders.append(drive + WithoutDrive(FolderOf(path)));
    for (const QString &drive : m_drives) {
        if (drive != m_projectFolder)
            folders.append(drive);
    }
    return folders;
}

QString ResolveFile(QString &path, const FileSearch *search)
{
    path = WithoutLineBreaks(path);
    if (const auto found = FindFile(path))
        return *found;
    return search ? search->SearchMissingFile(path) : QString();
}

QString ResolveFileOrWarn(QString &path, const FileSearch *search)
{
    QString found = ResolveFile(path, search);
    if (found.isEmpty() && !path.isEmpty()) {
        ShowMessage("Cannot find the file. Ignore the filename.\r\n" + path,
                    MessageStyle::ExclamationTryAgain, "Automatic File adjustment system",
                    search ? search->StopToken() : std::stop_token());
    }
    return found;
}

} // namespace vantrell
