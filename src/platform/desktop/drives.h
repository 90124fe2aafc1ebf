#pragma once

#include <QByteArray>
#include <QStringList>

namespace vantrell {

/// The home folder, each mounted volume of VolumesIn() the running system's table, and "/", with
/// closing separators.
QStringList Drives();

/// Where the volumes in a mount table of the form of /proc/self/mountinfo are mounted, with closing
/// separators: file systems on devices, but for the system's own unless they can be taken out,
/// and for those in hidden folders and packaged applications. `blockDevices` is /sys/dev/block/
/// on a running system.
QStringList VolumesIn(const QByteArray &mountTable, const QString &blockDevices);

/// The folders in a folder, in name order and with closing separators, but for hidden ones and
/// symbolic links. In "/" only those that belong neither to the system nor to Drives().
QStringList OrdinarySubfolders(const QString &folder);

} // namespace vantrell
