#include "platform/desktop/program_layout.h"

#include "support/scratch_folder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(ProgramLayout, InTheBuildFolderEverythingStandsBesideTheProgram)
{
    const ScratchFolder build;
    const ProgramLayout layout(build.Path());
    EXPECT_EQ(layout.ProgramFolder(), build.Path());
    EXPECT_EQ(layout.HelperFolder(), build.Path());
    EXPECT_EQ(layout.SharedFolder(), build.Path());
    EXPECT_EQ(layout.SettingsFolder(), build.Path());
}

TEST(ProgramLayout, InstalledTheHelpersTheSharedFilesAndTheSettingsHaveFoldersOfTheirOwn)
{
    // Such as ~/.local, which the user can write.
    const ScratchFolder prefix;
    ASSERT_TRUE(QDir().mkpath(prefix.Path("bin")));
    ASSERT_TRUE(QDir().mkpath(prefix.Path("share/vantrell")));
    const ProgramLayout layout(prefix.Path("bin"));
    EXPECT_EQ(layout.ProgramFolder(), prefix.Path("bin/"));
    EXPECT_EQ(layout.HelperFolder(), prefix.Path("lib/vantrell/"));
    EXPECT_EQ(layout.SharedFolder(), prefix.Path("share/vantrell/"));
    EXPECT_EQ(layout.SettingsFolder(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/vantrell/");
}

} // namespace
} // namespace vantrell
