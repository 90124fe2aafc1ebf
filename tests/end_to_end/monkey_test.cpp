#include "end_to_end/monkey/cage.h"
#include "platform/desktop/paths.h"
#include "support/child_process.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <thread>

namespace vantrell {

TEST(Monkey, ItsCageGuardsEverythingOutside)
{
    const ScratchFolder inside;
    const ScratchFolder outside;
    const QString precious = outside.Write("precious.txt", "gold");
    bool caged = false;
    std::jthread([&] {
        caged = EnterCage(inside.Path(), inside.Path());
        if (!caged)
            return;
        EXPECT_TRUE(QFile(inside.Path("new.txt")).open(QIODevice::WriteOnly));
        EXPECT_FALSE(QFile(outside.Path("new.txt")).open(QIODevice::WriteOnly));
        EXPECT_FALSE(QFile(precious).open(QIODevice::WriteOnly));
        EXPECT_FALSE(QFile::rename(precious, inside.Path("moved.txt")));
        EXPECT_FALSE(QFile::remove(precious));
        EXPECT_FALSE(QProcess::startDetached("/bin/true", {}));
    }).join();
    if (!caged)
        GTEST_SKIP() << "This kernel has no cage for the monkey.";
}

TEST(Monkey, CannotCrashHangOrLockTheProgram)
{
    const ScratchFolder folder;
    ChildProcess monkey;
    monkey.setProcessChannelMode(QProcess::MergedChannels);
    monkey.start(ProgramFolder() + "monkey", {folder.Path(), "1", "1000"});
    ASSERT_TRUE(monkey.waitForFinished(-1)) << monkey.errorString();
    if (monkey.exitCode() == NoCageExitCode)
        GTEST_SKIP() << monkey.readAll().toStdString();
    EXPECT_EQ(monkey.exitCode(), 0) << monkey.readAll().right(20'000).toStdString();
}

} // namespace vantrell
