#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vantrell {

/// A file system as the mount table lists it.
struct Mount
{
    QString Point;        ///< where it is mounted, without a closing separator
    QString Type;         ///< such as "ext4" or "iso9660"
    QString Source;       ///< such as "/dev/sdb1", or a word for a pseudo file system
    QString DeviceNumber; ///< such as "8:17"
};

/// The mounts of a table in the form of /proc/self/mountinfo, in its order.
QList<Mount> MountsIn(const QByteArray &table);

/// Whether the volume can be taken out of the machine: an optical disc, or a volume on a disk that
/// says it is removable or that hangs on USB, FireWire or a card reader, encrypted or not.
/// `blockDevices` is the folder of block devices by number, /sys/dev/block/ on a running system.
bool IsRemovable(const Mount &mount, const QString &blockDevices);

} // namespace vantrell
