#include "platform/desktop/drives.h"

#include "platform/desktop/mount_table.h"
#include "platform/desktop/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace vantrell {

using namespace Qt::Literals::StringLiterals;

namespace {

// The operating system's own folders in "/", pseudo file systems among them. A search would spend
// itself there before it came to anything that a user keeps.
constexpr std::array SystemFolders{"bin"_L1,   "boot"_L1,  "dev"_L1,    "etc"_L1,        "lib"_L1,
                                   "lib32"_L1, "lib64"_L1, "libx32"_L1, "lost+found"_L1, "opt"_L1,
                                   "proc"_L1,  "root"_L1,  "run"_L1,    "sbin"_L1,       "snap"_L1,
                                   "srv"_L1,   "sys"_L1,   "usr"_L1,    "var"_L1};

// Searched before "/" as the home folder and the volumes.
constexpr std::array DriveFolders{"home"_L1, "media"_L1, "mnt"_L1};

// "/usr/share/" gives "usr".
QString TopFolderOf(const QString &path)
{
    return path.section('/', 1, 1);
}

bool IsSystemFolder(const QString &path)
{
    return std::ranges::find(SystemFolders, TopFolderOf(path)) != SystemFolders.end();
}

bool IsInHiddenFolder(const QString &path)
{
    return path.contains("/."_L1);
}

// Packaged applications mount as squashfs images.
bool IsVolume(const Mount &mount, const QString &blockDevices)
{
    return mount.Source.startsWith("/dev/"_L1) && mount.Type != "squashfs"_L1
           && mount.Point != "/"_L1 && !IsInHiddenFolder(mount.Point)
           && (!IsSystemFolder(mount.Point) || IsRemovable(mount, blockDevices));
}

bool IsSearchedInRoot(const QString &name)
{
    return std::ranges::find(SystemFolders, name) == SystemFolders.end()
           && std::ranges::find(DriveFolders, name) == DriveFolders.end();
}

} // namespace

QStringList VolumesIn(const QByteArray &mountTable, const QString &blockDevices)
{
    QStringList volumes;
    for (const Mount &mount : MountsIn(mountTable)) {
        if (IsVolume(mount, blockDevices))
            volumes.append(WithSeparator(mount.Point));
    }
    return volumes;
}

QStringList Drives()
{
    QFile mountTable("/proc/self/mountinfo");
    QStringList drives{WithSeparator(QDir::homePath())};
    if (mountTable.open(QIODevice::ReadOnly)) {
        // Containers mount single files too.
        for (const QString &volume : VolumesIn(mountTable.readAll(), "/sys/dev/block/")) {
            if (QFileInfo(volume).isDir())
                drives.append(volume);
        }
    }
    drives.append("/");
    drives.removeDuplicates();
    return drives;
}

QStringList OrdinarySubfolders(const QString &folder)
{
    QStringList subfolders;
    const QDir::Filters ordinary = QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    const bool isRoot = WithSeparator(folder) == "/";
    for (const QString &name : QDir(folder).entryList(ordinary)) {
        if (!isRoot || IsSearchedInRoot(name))
            subfolders.append(WithSeparator(folder) + name + '/');
    }
    return subfolders;
}

} // namespace vantrell
