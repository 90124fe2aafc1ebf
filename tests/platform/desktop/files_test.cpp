#include "platform/desktop/files.h"

#include "platform/desktop/drives.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/paths.h"
#include "support/bytes.h"
#include "support/full_disk.h"
#include "support/pipes.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include <sys/stat.h>

namespace vantrell {
namespace {

TEST(Paths, LookupIgnoresCaseAndSeparatorsAndAnswersTheSpellingOnDisk)
{
    const ScratchFolder folder;
    const QString logo = folder.Write("Media/logo.BMP");
    const QString twin = folder.Write("Media/LOGO.bmp");

    EXPECT_EQ(FindFile(folder.Path("MEDIA\\logo.BMP")), logo);
    EXPECT_EQ(FindFile(twin), twin);
    EXPECT_EQ(FindFolder(folder.Path("media\\")), folder.Path("Media/"));
    EXPECT_FALSE(FindFile(folder.Path("media")));
    EXPECT_FALSE(FindFile("C:\\MEDIA\\logo.BMP"));
    EXPECT_FALSE(FindFile(""));
}

TEST(Paths, ARelativePathIsTakenFromTheFolderGiven)
{
    const std::pair<QString, QString> rows[] = {
        {"back.bmp", "/show/back.bmp"},       {"pics\\back.bmp", "/show/pics\\back.bmp"},
        {"/pics/back.bmp", "/pics/back.bmp"}, {"\\pics\\back.bmp", "\\pics\\back.bmp"},
        {"C:\\back.bmp", "C:\\back.bmp"},     {"", ""},
    };
    for (const auto &[path, expected] : rows)
        EXPECT_EQ(InFolder(path, "/show/"), expected) << path;
}

TEST(Drives, LeadFromTheHomeFolderToTheRootPastTheSystemsOwnFolders)
{
    const QStringList drives = Drives();
    EXPECT_EQ(drives.first(), WithSeparator(QDir::homePath()));
    EXPECT_EQ(drives.last(), "/");

    const QStringList inRoot = OrdinarySubfolders("/");
    EXPECT_TRUE(inRoot.contains("/tmp/"));
    for (const char *skipped : {"/usr/", "/etc/", "/var/", "/proc/", "/home/", "/media/"})
        EXPECT_FALSE(inRoot.contains(skipped)) << skipped;

    const ScratchFolder folder;
    for (const char *name : {"usr/a", "home/a", ".hidden/a"})
        folder.Write(name);
    QFile::link(folder.Path("usr"), folder.Path("link"));
    EXPECT_EQ(OrdinarySubfolders(folder.Path()),
              QStringList({folder.Path("home/"), folder.Path("usr/")}));
}

TEST(Drives, AreTheMountTablesVolumesAndThoseThatCanBeTakenOutWhereverTheyAreMounted)
{
    // Block devices by number lead into the tree of devices, as on a running system.
    const ScratchFolder devices;
    const std::pair<const char *, const char *> disks[] = {
        {"ata1/sda", "0"}, {"usb1/1-1/sdb", "1"}, {"usb2/2-1/sdc", "0"}, {"ata2/sdd", "1"}};
    for (const auto &[disk, removable] : disks)
        devices.Write(QString(disk) + "/removable", removable);
    const std::tuple<const char *, QString, bool> numbers[] = {
        {"8:1", "ata1/sda/sda1", true},      {"8:3", "ata1/sda/sda3", true},
        {"8:17", "usb1/1-1/sdb/sdb1", true}, {"8:32", "usb2/2-1/sdc", false},
        {"8:48", "ata2/sdd", false},         {"254:0", "virtual/dm-0", false},
        {"254:1", "virtual/dm-1", false}};
    QDir().mkpath(devices.Path("block"));
    for (const auto &[number, device, isPartition] : numbers) {
        if (isPartition)
            devices.Write(device + "/partition", "1");
        QFile::link(devices.Path(device), devices.Path("block/") + number);
    }
    // Encrypted volumes, one on the stick and one on the fixed disk.
    for (const char *holder : {"virtual/dm-0", "virtual/dm-1"})
        QDir().mkpath(devices.Path(holder) + "/slaves");
    QFile::link(devices.Path("usb1/1-1/sdb/sdb1"), devices.Path("virtual/dm-0/slaves/sdb1"));
    QFile::link(devices.Path("ata1/sda/sda3"), devices.Path("virtual/dm-1/slaves/sda3"));

    const QByteArray table = "22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
                             "23 22 0:5 / /proc rw - proc proc rw\n"
                             "24 22 8:1 / /boot/efi rw shared:2 - vfat /dev/sda1 rw\n"
                             "25 22 8:3 / /data rw shared:3 - ext4 /dev/sda3 rw\n"
                             "26 22 7:0 / /snap/core/17 ro - squashfs /dev/loop0 ro\n"
                             "27 22 0:40 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd rw\n"
                             "28 22 8:17 / /run/media/ann/STICK rw - vfat /dev/sdb1 rw\n"
                             "29 22 11:0 / /run/media/ann/Holiday\\040CD ro - iso9660 /dev/sr0 ro\n"
                             "30 22 8:32 / /run/media/ann/Backup rw - ext4 /dev/sdc rw\n"
                             "31 22 8:48 / /var/cards rw - exfat /dev/sdd rw\n"
                             "32 22 8:48 / /home/ann/.cache/x rw - exfat /dev/sdd rw\n"
                             "33 22 8:3 / /var/lib/box rw - ext4 /dev/sda3 rw\n"
                             "34 22 8:3 / /media/ann/Old\\040\\134Photos rw - ext4 /dev/sda3 rw\n"
                             "35 22 254:0 / /run/media/ann/Secret rw - ext4 /dev/dm-0 rw\n"
                             "36 22 254:1 / /var/secret rw - ext4 /dev/dm-1 rw\n"
                             "damaged line\n";
    EXPECT_EQ(VolumesIn(table, devices.Path("block/")),
              QStringList({"/data/", "/run/media/ann/STICK/", "/run/media/ann/Holiday CD/",
                           "/run/media/ann/Backup/", "/var/cards/", "/media/ann/Old \\Photos/",
                           "/run/media/ann/Secret/"}));
}

TEST(TextFiles, AreUtf8WhenValidElseWindows1252AndGetCrLf)
{
    const ScratchFolder folder;
    EXPECT_EQ(ReadTextFile(folder.Write("a.txt", "\xEF\xBB\xBFgr\xC3\xBCn\r\n")), "grün\r\n");
    EXPECT_EQ(ReadTextFile(folder.Write("b.txt", "\x80 \x93gr\xFCn\x94")), "€ “grün”");
    EXPECT_EQ(ReadTextFile(folder.Write("c.txt", "caf\xE9")), "café");
    EXPECT_EQ(ReadTextFile(folder.Write("d.txt", "a\nb\r\n\n")), "a\r\nb\r\n\r\n");
    EXPECT_EQ(ReadTextFile(folder.Write("e.txt", Hex("fffe 6700 fc00 0a00"))), "gü\r\n");
    EXPECT_EQ(ReadTextFile(folder.Write("f.txt", Hex("feff 0067 00fc"))), "gü");
    EXPECT_EQ(ReadTextFile(folder.Write("g.txt", "\xEF\xBB\xBF\xFC")), "ï»¿ü");
    EXPECT_THROW(ReadTextFile(folder.Path("missing.txt")), Failure);
}

TEST(TextFiles, KeepTheEncodingAndLineBreaksThatTheyWereReadInWhereThoseHoldTheText)
{
    const struct
    {
        std::optional<QByteArray> Before; ///< none for no file
        QString Text;
        QByteArray After;
    } rows[] = {
        {"caf\xE9", "café crème €", "caf\xE9 cr\xE8me \x80"},
        {"caf\xE9", "café 中", "caf\xC3\xA9 \xE4\xB8\xAD"},
        // In Windows-1252 this would come back as "é".
        {"\xFC", "Ã©", "\xC3\x83\xC2\xA9"},
        {"gr\xC3\xBCn", "grün", "gr\xC3\xBCn"},
        {"\xEF\xBB\xBFgr\xC3\xBCn", "grün 中", "\xEF\xBB\xBFgr\xC3\xBCn \xE4\xB8\xAD"},
        {"\xEF\xBB\xBF", "a",
         "\xEF\xBB\xBF"
         "a"},
        {Hex("fffe 6700"), "gü", Hex("fffe 6700 fc00")},
        {Hex("feff 0067"), "g中", Hex("feff 0067 4e2d")},
        {"green", "grün", "gr\xC3\xBCn"},
        {"a\nb\n", "a\r\nb\r\nc", "a\nb\nc"},
        {Hex("fffe 6100 0a00"), "a\r\nb", Hex("fffe 6100 0a00 6200")},
        {"a\r\nb\n", "a\r\nb", "a\r\nb"},
        {std::nullopt, "grün", "gr\xC3\xBCn"},
    };
    const ScratchFolder folder;
    for (const auto &row : rows) {
        const QString path =
            row.Before ? folder.Write("a.txt", *row.Before) : folder.Path("new.txt");
        WriteTextFile(path, row.Text);
        EXPECT_EQ(ReadFile(path), row.After) << row.Text;
        EXPECT_EQ(ReadTextFile(path), row.Text);
    }
}

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldFileWhole)
{
    const ScratchFolder folder;
    const QString path = folder.Write("show.shw", "old");

    // Small and large writes once took different ways through Qt's buffer.
    for (const int size : {2'000, 200'000}) {
        const QString reason = FailureWhenFull([&] { WriteFile(path, QByteArray(size, 'x')); });

        EXPECT_EQ(reason, "File too large: " + path) << size;
        EXPECT_EQ(ReadTextFile(path), "old");
        EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files).size(), 1);
    }
}

QByteArray ReadByQt(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What is at a path once links are followed: its type, and whether it is a link itself.
std::pair<mode_t, bool> TypeAt(const QString &path)
{
    struct stat status = {};
    stat(QFile::encodeName(path).constData(), &status);
    return {status.st_mode & S_IFMT, QFileInfo(path).isSymLink()};
}

TEST(Files, OnlyRegularFilesAreReadAndOnlyAsFarAsTheirKindIsEverLong)
{
    const ScratchFolder folder;
    const Pipe pipe(folder.Path("pipe"));
    QFile::link(folder.Path("pipe"), folder.Path("piped.txt"));
    QFile::link("/dev/zero", folder.Path("zero.txt"));
    const QString plain = folder.Write("plain.txt", "words");
    const QString large = folder.Write("large.txt");
    QFile(large).resize(LargestText + 1);

    const struct
    {
        QString Path;
        qint64 Largest;
        std::optional<QByteArray> Bytes; ///< none for a refusal
    } rows[] = {
        {plain, LargestText, "words"},
        {folder.Path("pipe"), LargestText, std::nullopt},
        {folder.Path("piped.txt"), LargestText, std::nullopt},
        {folder.Path("PIPED.TXT"), LargestText, std::nullopt},
        {folder.Path("zero.txt"), LargestText, std::nullopt},
        {large, LargestText, std::nullopt},
        {large, LargestProject, QByteArray(LargestText + 1, '\0')},
        // The kernel's files give no size, and are read all the same.
        {"/proc/self/mountinfo", LargestText, ReadByQt("/proc/self/mountinfo")},
    };
    for (const auto &row : rows) {
        if (row.Bytes)
            EXPECT_TRUE(ReadFile(row.Path, row.Largest) == *row.Bytes) << row.Path;
        else
            EXPECT_THROW(ReadFile(row.Path, row.Largest), Failure) << row.Path;
    }
    EXPECT_THROW(ReadTextFile(large), Failure);
    EXPECT_EQ(FileNamesIn(folder.Path(), {"*.txt"}, QDir::Name),
              (QStringList{"large.txt", "plain.txt"}));
}

TEST(Files, OnlyRegularFilesAreReplaced)
{
    const ScratchFolder folder;
    const Pipe pipe(folder.Path("pipe"));
    QFile::link(folder.Path("pipe"), folder.Path("piped.txt"));
    QStringList targets{folder.Path("pipe"), folder.Path("piped.txt")};
    // Reading the one for its encoding would never end.
    for (const char *name : {"null", "zero"}) {
        const QString device = SystemDevice(name, folder.Path());
        const QString link = folder.Path(name + QString(".txt"));
        if (!device.isEmpty() && QFile::link(device, link))
            targets += {device, link};
    }

    const std::function<void(const QString &)> writers[] = {
        [](const QString &path) { WriteFile(path, "new"); },
        [](const QString &path) { WriteTextFile(path, "new"); },
    };
    for (const auto &write : writers) {
        for (const QString &target : targets) {
            const auto before = TypeAt(target);
            EXPECT_THROW(write(target), Failure) << target;
            EXPECT_EQ(TypeAt(target), before) << target;
        }
        const QString plain = folder.Write("plain.txt", "old");
        write(plain);
        EXPECT_EQ(ReadFile(plain), "new");
    }
}

} // namespace
} // namespace vantrell
