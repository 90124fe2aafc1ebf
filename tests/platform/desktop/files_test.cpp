#include "platform/desktop/files.h"

#include "platform/desktop/drives.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/paths.h"
#include "support/bytes.h"
#include "support/full_disk.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QDir>

#include <optional>

#include <gtest/gtest.h>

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

} // namespace
} // namespace vantrell
