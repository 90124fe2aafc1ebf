#include "end_to_end/monkey/cage.h"
#include "platform/desktop/paths.h"
#include "support/child_process.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace vantrell {

TEST(Monkey, CannotCrashHangOrLockTheProgram)
{
    const ScratchFolder folder;
    ChildProcess monkey;
    monkey.setProcessChannelMode(QProcess::MergedChannels);
    monkey.start(ProgramFolder() + "monkey", {folder.Path(), "1", "1500"});
    ASSERT_TRUE(monkey.waitForFinished(-1)) << monkey.errorString();
    if (monkey.exitCode() == NoCageExitCode)
        GTEST_SKIP() << monkey.readAll().toStdString();
    EXPECT_EQ(monkey.exitCode(), 0) << monkey.readAll().right(20'000).toStdString();
}

} // namespace vantrell
