#include "core/project_commands.h"

#include "core/project.h"
#include "core/project_format.h"
#include "platform/desktop/files.h"
#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QDir>

namespace vantrell {
namespace {

constexpr auto OpenFilter = "Tarnwick Vantrell File|*.SHW";
constexpr auto SaveFilter = "Tarnwick Vantrell|*.SHW";

class ProjectCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        project.Table().NumberCount = 1;
        project.Table().Numbers[1].File = "5.wai";
        project.MarkChanged();
    }

    void TearDown() override { QDir::setCurrent(startFolder); }

    void ExpectSaveOffer(QMessageBox::StandardButton answer)
    {
        answers.ExpectMessage("Save current working form?", MessageStyle::QuestionYesNo,
                              "Question ", answer);
    }

    const QString startFolder = QDir::currentPath();
    ScratchFolder folder;
    ModalAnswers answers;
    Project project;
    QWidget owner;
};

TEST_F(ProjectCommands, SaveAsksForANameOnceAndOpenBringsTheProjectBack)
{
    project.SetCanvasSize({12000, 9000}, {11900, 8600});
    answers.ExpectSaveFile(SaveFilter, folder.Path("démo"));
    ASSERT_TRUE(SaveProject(project));
    ASSERT_TRUE(SaveProject(project));
    EXPECT_EQ(project.Path(), folder.Path("démo.shw"));

    Project other;
    answers.ExpectOpenFile(OpenFilter, project.Path());
    OpenProjectCommand(other, &owner);
    EXPECT_TRUE(other.Table() == project.Table());
    EXPECT_EQ(other.CanvasSize(), QSize(12000, 9000));
    EXPECT_EQ(other.Path(), project.Path());
    EXPECT_FALSE(project.ProjectModified() || other.ProjectModified());
    EXPECT_EQ(QDir::current(), QDir(folder.Path()));
    EXPECT_FALSE(VisibleWindow("Percent"));
}

TEST_F(ProjectCommands, OpenKeepsTheProjectWhenItsSaveOrItsDialogDoesNotGoThrough)
{
    ExpectSaveOffer(QMessageBox::Yes);
    answers.ExpectSaveFile(SaveFilter, std::nullopt);
    OpenProjectCommand(project, &owner);

    project.SetPath(folder.Path("gone/show.shw"));
    ExpectSaveOffer(QMessageBox::Yes);
    answers.ExpectError("show.shw");
    OpenProjectCommand(project, &owner);

    ExpectSaveOffer(QMessageBox::No);
    answers.ExpectOpenFile(OpenFilter, std::nullopt);
    OpenProjectCommand(project, &owner);

    EXPECT_EQ(project.Table().NumberCount, 1);
    EXPECT_TRUE(project.ProjectModified());
}

TEST_F(ProjectCommands, ASaveKeepsTheEncodingThatTheProjectWasReadInAndANewOneHasTheFormats)
{
    project.Table().StartupMacro = "Rem café";
    WriteProject(project, folder.Path("new.shw"));
    EXPECT_TRUE(ReadFile(project.Path()).contains("caf\xE9"));

    for (const TextEncoding encoding : {Windows1252, Utf8}) {
        const QByteArray file = FormatProject({project.Table(), {9600, 7200}, encoding});
        const QString path = folder.Write("show.shw", file);
        ASSERT_TRUE(ReadProject(project, path));
        WriteProject(project, folder.Path("other.shw"));
        WriteProject(project, path);
        EXPECT_EQ(ReadFile(folder.Path("other.shw")), file);
        EXPECT_EQ(ReadFile(path), file);

        project.NewProject();
        project.Table().StartupMacro = "Rem café";
        WriteProject(project, path);
        EXPECT_TRUE(ReadFile(path).contains("caf\xE9"));
    }
}

TEST_F(ProjectCommands, AFailedReadSaysWhyAndLeavesAnEmptyProject)
{
    WriteProject(project, folder.Path("good.shw"));
    const QString cut = folder.Write("cut.shw", ReadFile(project.Path()).chopped(5));

    answers.ExpectMessage("Cannot understand file format. \rReason The file ends too early.",
                          MessageStyle::Exclamation, "Problem occurred !");
    EXPECT_FALSE(ReadProject(project, cut, &owner));
    EXPECT_TRUE(project.Table() == NumberTable());
    EXPECT_EQ(project.Path(), "");

    answers.ExpectMessage("Not a tarnwick file. ", MessageStyle::Exclamation, "Problem occurred!");
    EXPECT_FALSE(ReadProject(project, folder.Write("other.shw", "Other\x01\r\n")));
}

} // namespace
} // namespace vantrell
