#include "platform/desktop/drives.h"

#include "platform/desktop/paths.h"

#include <QDir>
#include <QStorageInfo>

namespace vantrell {

namespace {

bool IsDrive(const QStorageInfo &volume)
{
    // Packaged applications mount as squashfs images, and containers mount single files.
    return volume.isReady() && !volume.isRoot() && volume.device().startsWith("/dev/")
           && volume.fileSystemType() != "squashfs" && !volume.rootPath().startsWith("/boot")
           && QFileInfo(volume.rootPath()).isDir();
}

bool IsPseudoFileSystem(const QString &folder)
{
    return folder == "/proc/" || folder == "/sys/" || folder == "/dev/" || folder == "/run/";
}

} // namespace

QStringList Drives()
{
    QStringList drives{WithSeparator(QDir::homePath())};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (IsDrive(volume))
            drives.append(WithSeparator(volume.rootPath()));
    }
    drives.append("/");
    drives.removeDuplicates();
    return drives;
}

QStringList OrdinarySubfolders(const QString &folder)
{
    QStringList subfolders;
    const QDir::Filters ordinary = QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QString &name : QDir(folder).entryList(ordinary)) {
        const QString subfolder = WithSeparator(folder) + name + '/';
        if (!IsPseudoFileSystem(subfolder))
            subfolders.append(subfolder);
    }
    return subfolders;
}

} // namespace vantrell
