#include "platform/desktop/file_transfer.h"

#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"
#include "support/full_disk.h"
#include "support/pipes.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vantrell {
namespace {

QStringList NamesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

TEST(FileTransfer, ACopyThatFailsHalfwayLeavesTheOldFileAndNoOther)
{
    const ScratchFolder folder;
    const QString source = folder.Write("big.avi", QByteArray(3000, 'x'));
    const QString target = folder.Write("to/big.avi", "old");

    const QString reason = FailureWhenFull([&] { CopyFile(source, target); });

    EXPECT_EQ(reason, "File too large: " + target);
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(NamesIn(folder.Path("to")), QStringList{"big.avi"});
}

TEST(FileTransfer, NeverTouchesWhatALinkPointsAt)
{
    const ScratchFolder folder;
    const QString photo = folder.Write("photo.bmp", "photo");
    const QString link = folder.Path("link.bmp");
    ASSERT_TRUE(QFile::link("photo.bmp", link));
    EXPECT_TRUE(IsSameFile(link, photo));

    folder.Write("to/other.bmp", "other");
    MoveFile(link, folder.Path("to/link.bmp"));
    EXPECT_EQ(ReadFile(folder.Path("to/link.bmp")), "photo");
    EXPECT_EQ(NamesIn(folder.Path()), QStringList{"photo.bmp"});

    ASSERT_TRUE(QFile::link("photo.bmp", link));
    CopyFile(folder.Path("to/other.bmp"), link);
    EXPECT_EQ(ReadFile(link), "other");
    EXPECT_EQ(ReadFile(photo), "photo");
}

void ExpectSafeMoveInto(const QString &destination)
{
    const ScratchFolder folder;
    const QByteArray bytes(2'500'000, 'x');
    const QString source = folder.Write("clip.avi", bytes);
    WriteFile(destination + "/taken.avi", "taken");

    EXPECT_THROW(MoveFile(source, destination + "/taken.avi"), Failure);
    EXPECT_EQ(ReadFile(destination + "/taken.avi"), "taken");

    MoveFile(source, destination + "/free.avi");
    EXPECT_TRUE(ReadFile(destination + "/free.avi") == bytes);
    EXPECT_FALSE(QFile::exists(source));

    const QString other = folder.Write("other.avi", "other");
    MoveFile(other, destination + "/taken.avi", AtTarget::Replace);
    EXPECT_EQ(ReadFile(destination + "/taken.avi"), "other");
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(NamesIn(destination), (QStringList{"free.avi", "taken.avi"}));
}

TEST(FileTransfer, AMoveReplacesOnlyWhatItMay)
{
    ExpectSafeMoveInto(QTemporaryDir().path());
}

TEST(FileTransfer, AMoveToAnotherFileSystemReplacesOnlyWhatItMay)
{
    const QTemporaryDir memory("/dev/shm/vantrell");
    if (!memory.isValid())
        GTEST_SKIP() << "There is no second file system to write to.";
    ExpectSafeMoveInto(memory.path());
}

TEST(FileTransfer, AMoveThatMayReplaceStillLeavesAPipeAtItsTarget)
{
    const ScratchFolder folder;
    const QString source = folder.Write("clip.avi", "clip");
    const Pipe pipe(folder.Path("pipe"));
    const QString link = folder.Path("to/clip.avi");
    ASSERT_TRUE(QDir().mkpath(folder.Path("to")));
    ASSERT_TRUE(QFile::link("../pipe", link));

    EXPECT_THROW(MoveFile(source, link, AtTarget::Replace), Failure);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFile(source), "clip");
}

} // namespace
} // namespace vantrell
