#include "platform/desktop/mount_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace vantrell {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::array OpticalFileSystems{"iso9660"_L1, "udf"_L1};

// Buses over which disks come and go, as they appear in a device's path.
constexpr std::array RemovableBuses{"/usb"_L1, "/firewire"_L1, "/mmc_host/"_L1};

// The table writes a blank, a tab, a line break and a backslash in a path as "\040" and so on.
QString Unescaped(const QByteArray &field)
{
    QByteArray path;
    for (qsizetype i = 0; i < field.size(); ++i) {
        bool isCode = false;
        const int code = field.mid(i + 1, 3).toInt(&isCode, 8);
        if (field[i] == '\\' && isCode && i + 3 < field.size()) {
            path += char(code);
            i += 3;
        } else {
            path += field[i];
        }
    }
    return QString::fromUtf8(path);
}

bool IsFlagSet(const QString &path)
{
    QFile flag(path);
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

// A device folder of the kernel's tree of devices.
bool IsRemovableDevice(const QString &device)
{
    // A partition leaves the word to the disk that holds it.
    const QString disk =
        QFileInfo::exists(device + "/partition") ? QFileInfo(device).path() : device;
    if (IsFlagSet(disk + "/removable")
        || std::ranges::any_of(RemovableBuses, [&](auto bus) { return disk.contains(bus); }))
        return true;
    // An encrypted or combined volume lies on the devices that it names as its slaves.
    const QDir slaves(device + "/slaves");
    return std::ranges::any_of(slaves.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                               [&](const QString &slave) {
                                   const QFileInfo link(slaves.filePath(slave));
                                   return IsRemovableDevice(link.canonicalFilePath());
                               });
}

} // namespace

QList<Mount> MountsIn(const QByteArray &table)
{
    QList<Mount> mounts;
    for (const QByteArray &line : table.split('\n')) {
        // ID, parent, device number, root, mount point, options, optional fields, "-", type,
        // source, options of the file system.
        const QByteArrayList fields = line.split(' ');
        const qsizetype separator = fields.indexOf("-", 6);
        if (separator < 0 || separator + 2 >= fields.size())
            continue;
        mounts.append({Unescaped(fields[4]), QString::fromUtf8(fields[separator + 1]),
                       Unescaped(fields[separator + 2]), QString::fromLatin1(fields[2])});
    }
    return mounts;
}

bool IsRemovable(const Mount &mount, const QString &blockDevices)
{
    if (std::ranges::find(OpticalFileSystems, mount.Type) != OpticalFileSystems.end())
        return true;
    const QString device = QFileInfo(blockDevices + mount.DeviceNumber).canonicalFilePath();
    return !device.isEmpty() && IsRemovableDevice(device);
}

} // namespace vantrell
