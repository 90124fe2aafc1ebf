#include "editing/bundling/bundle.h"

#include "core/project.h"
#include "core/project_commands.h"
#include "editing/bundling/bundling_wizard.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"
#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/pipes.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace vantrell {
namespace {

using enum Bundle::Outcome;

class Bundling : public testing::Test
{
protected:
    Bundling() { QDir::setCurrent(At("")); }
    ~Bundling() override { QDir::setCurrent(m_startFolder); }

    QString At(const QString &name) const { return m_folder.Path(name); }
    QString Make(const QString &name) const { return m_folder.Write(name, name.toUtf8()); }

    QString MakeFolder(const QString &name) const
    {
        QDir().mkpath(At(name));
        return At(name + '/');
    }

    void Link(const QStringList &files)
    {
        NumberTable &table = m_project.Table();
        for (const QString &file : files)
            table.Numbers[++table.NumberCount].File = file;
    }

    QStringList Links() const
    {
        QStringList files;
        for (int number = 1; m_project.Table().HasNumber(number); ++number)
            files.append(m_project.Table().Numbers[number].File);
        return files;
    }

    void ExpectTotal(const char *text)
    {
        m_answers.ExpectMessage(text, MessageStyle::Information, "information");
    }

    QString m_startFolder = QDir::currentPath();
    ScratchFolder m_folder;
    Project m_project;
    ModalAnswers m_answers;
};

TEST_F(Bundling, ListsEachFileOnceWithTheCompanionsThatItHas)
{
    const QByteArray styles = QByteArray("0\r\n").repeated(22);
    Make("a.rtf/Intro.LOG");
    Make("back.bmp");
    Make("sun.bmp");
    Link({Make("a.rtf/Intro.RTF"), Make("plain.rtf"), "5.wai", "Nofile.del", "", "sun.bmp",
          At("a.rtf/../SUN.BMP"), Make("my.data/Sales.mdb") + ".dat", At("gone.hpt"),
          At("gone.hpt"), m_folder.Write("pages.hpt", styles + "BACK.BMP\r\n###A"),
          m_folder.Write("bare.hpt", styles + "\r\n###A"), m_folder.Write("short.hpt", styles)});
    WriteProject(m_project, At("show.shw"));

    EXPECT_EQ(Bundle(m_project).Paths(),
              (QStringList{At("show.shw"), At("a.rtf/Intro.RTF"), At("a.rtf/Intro.log"),
                           At("plain.rtf"), At("sun.bmp"), At("my.data/Sales.mdb"), At("gone.hpt"),
                           At("pages.hpt"), At("back.bmp"), At("bare.hpt"), At("short.hpt")}));
}

TEST_F(Bundling, ACopyKeepsItsNameAndReplacesAStrangerButNoFileOfTheShow)
{
    Make("to/moon.bmp");
    Make("to/Dawn.jpg");
    const QStringList files{Make("a/sun.bmp"),   Make("b/sun.bmp"),  Make("a/star.bmp"),
                            Make("to/star.bmp"), Make("a/moon.bmp"), Make("a/dawn.jpg")};
    Link(files);
    Bundle bundle(m_project);
    QStringList asked;
    const auto copy = [&](int row) {
        return bundle.Gather(files[row], At("to/"), Transfer::Copy, [&](const QString &target) {
            asked.append(target);
            return true;
        });
    };

    EXPECT_EQ(copy(0), Transferred);
    EXPECT_THROW(copy(1), Failure);
    EXPECT_THROW(copy(2), Failure);
    EXPECT_EQ(copy(3), AlreadyThere);
    EXPECT_EQ(copy(4), Transferred);
    EXPECT_EQ(copy(5), Transferred);
    EXPECT_EQ(copy(0), Transferred);
    bundle.Repoint();

    EXPECT_EQ(asked, QStringList{At("to/moon.bmp")});
    EXPECT_EQ(Links(), (QStringList{At("to/sun.bmp"), files[1], files[2], files[3],
                                    At("to/moon.bmp"), At("to/dawn.jpg")}));
    for (int row = 0; row < files.size(); ++row)
        EXPECT_EQ(At(ReadTextFile(Links()[row])), files[row]);
    EXPECT_EQ(ReadFile(At("to/Dawn.jpg")), "to/Dawn.jpg");
    QStringList arrived = QDir(At("to")).entryList(QDir::Files | QDir::Hidden);
    arrived.sort();
    EXPECT_EQ(arrived, (QStringList{"Dawn.jpg", "dawn.jpg", "moon.bmp", "star.bmp", "sun.bmp"}));
}

TEST_F(Bundling, NoOneIsAskedToReplaceWhatCannotBeReplaced)
{
    const Pipe pipe(At("pipe"));
    const QString folder = MakeFolder("to");
    QFile::link(MakeFolder("folder"), folder + "sun.bmp");
    QFile::link(At("pipe"), folder + "moon.bmp");
    const QStringList files{Make("sun.bmp"), Make("moon.bmp")};
    Link(files);
    Bundle bundle(m_project);
    for (const Transfer transfer : {Transfer::Copy, Transfer::Move}) {
        for (const QString &file : files) {
            bool asked = false;
            EXPECT_THROW(bundle.Gather(file, folder, transfer,
                                       [&](const QString &) { return asked = true; }),
                         Failure)
                << file;
            EXPECT_FALSE(asked) << file;
            EXPECT_TRUE(QFileInfo(file).isFile()) << file;
        }
    }
    EXPECT_TRUE(QFileInfo(folder + "sun.bmp").isDir());
    EXPECT_TRUE(QFileInfo(folder + "moon.bmp").isSymLink());
}

TEST_F(Bundling, WhatCannotMoveKeepsItsLinkAndItsSideFile)
{
    Make("to/show.shw");
    MakeFolder("to/intro.rtf");
    Make("intro.log");
    const QStringList links{Make("intro.rtf"), MakeFolder("tables") + ".dat"};
    Link(links);
    WriteProject(m_project, At("show.shw"));

    Bundle bundle(m_project);
    ASSERT_EQ(bundle.Paths().size(), 4);
    const auto keep = [](const QString &) { return false; };
    EXPECT_EQ(bundle.Gather(At("show.shw"), At("to/"), Transfer::Move, keep), Kept);
    for (const QString &path : bundle.Paths().sliced(1))
        EXPECT_THROW(bundle.Gather(path, At("to/"), Transfer::Move, keep), Failure) << path;
    for (const QString &path : bundle.Paths())
        EXPECT_TRUE(QFile::exists(path)) << path;
    bundle.Repoint();

    EXPECT_EQ(Links(), links);
    EXPECT_EQ(m_project.Path(), At("show.shw"));
    EXPECT_FALSE(m_project.ProjectModified());
}

TEST_F(Bundling, AMoveRepointsEverySpellingAndPinsTheBareNamesThatStayOrAreMissing)
{
    Make("stays.bmp");
    QFile::link(Make("sun.bmp"), At("alias.bmp"));
    Link({"SUN.BMP", At("sun.bmp"), "alias.bmp", Make("sales.mdb") + ".dat", "stays.bmp",
          "gone\\sun.bmp", "C:\\MEDIA\\sun.bmp"});
    WriteProject(m_project, At("Übersicht Nr. 1.shw"));

    Bundle bundle(m_project);
    for (const QString &path : bundle.InGatheringOrder(bundle.Paths().first(4)))
        EXPECT_EQ(bundle.Gather(path, MakeFolder("to"), Transfer::Move, {}), Transferred) << path;
    bundle.Repoint();

    EXPECT_EQ(Links(), (QStringList{At("to/sun.bmp"), At("to/sun.bmp"), At("to/alias.bmp"),
                                    At("to/sales.mdb.dat"), At("stays.bmp"), At("gone\\sun.bmp"),
                                    "C:\\MEDIA\\sun.bmp"}));
    EXPECT_EQ(ReadFile(At("to/alias.bmp")), "sun.bmp");
    EXPECT_EQ(m_project.Path(), At("to/Übersicht Nr. 1.shw"));
    EXPECT_EQ(QDir::currentPath(), At("to"));
    EXPECT_TRUE(m_project.ProjectModified());
}

TEST_F(Bundling, AMissingFileIsLookedForAgainEachTime)
{
    Link({At("disk/sun.bmp")});
    Bundle bundle(m_project);
    const auto copy = [&] {
        return bundle.Gather(Links()[0], MakeFolder("to"), Transfer::Copy, {});
    };

    EXPECT_EQ(copy(), Missing);
    Make("disk/SUN.BMP");
    EXPECT_EQ(copy(), Transferred);
}

TEST_F(Bundling, TheWizardNeedsSomethingToBundle)
{
    Link({"5.wai"});
    m_answers.ExpectMessage("No linked backup file. ", MessageStyle::Exclamation, "Information");
    EXPECT_FALSE(BundlingWizard::For(m_project));
}

TEST_F(Bundling, TheWizardCopiesWhatIsListedAndGoesOnAfterEachProblem)
{
    const QStringList links{At("gone.bmp"), Make("a/sun.bmp"), Make("b/sun.bmp"),
                            Make("struck.bmp"), Make("last.txt")};
    Link(links);
    m_answers.ExpectMessage("Please, save it first.", MessageStyle::Information, "Information");
    const auto wizard = BundlingWizard::For(m_project);
    wizard->show();
    Press(*wizard, "Command1");
    auto &destination = Find<QLineEdit>(*wizard, "Text1");
    EXPECT_EQ(destination.text(), At(""));

    Find<QListWidget>(*wizard, "List1").setCurrentRow(3);
    m_answers.ExpectMessage(links[3] + "\nDelete it in the list?", MessageStyle::PlainYesNo,
                            "Question ", QMessageBox::Yes);
    Press(*wizard, "pop2");

    destination.setText("to");
    m_answers.ExpectMessage("Cannot find the directory.", MessageStyle::Exclamation, "Information");
    Press(*wizard, "Command1");
    EXPECT_EQ(wizard->windowTitle(), "Bundling Wizard - 2/3 Step ");

    MakeFolder("to");
    m_answers.ExpectMessage(links[0] + " Cannot find it.", MessageStyle::Exclamation,
                            "Problem occurred !");
    m_answers.ExpectError(links[2]);
    ExpectTotal("Total 2files had been copied .");
    Press(*wizard, "Command1");
    Press(*wizard, "SSCheck1");
    Press(*wizard, "Command1");

    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(QDir(At("to")).entryList(QDir::Files), (QStringList{"last.txt", "sun.bmp"}));
    EXPECT_EQ(Links(), links);
}

struct Stranger
{
    Transfer Way;
    QMessageBox::StandardButton Answer;
};

class BundlingOntoAStranger : public Bundling, public testing::WithParamInterface<Stranger>
{
};

TEST_P(BundlingOntoAStranger, ReplacesItOnlyWithTheUsersWord)
{
    const auto [way, answer] = GetParam();
    const bool replace = answer == QMessageBox::Yes;
    const QByteArray theirs = "the user's own title";
    m_folder.Write("out/title.rtf", theirs);
    Make("a/title.rtf");
    Make("a/title.log");
    Link({"a/title.rtf", Make("sun.bmp")});
    WriteProject(m_project, At("show.shw"));
    const auto wizard = BundlingWizard::For(m_project);
    if (way == Transfer::Move)
        Press(*wizard, "Option1(1)");
    Press(*wizard, "Command1");
    Find<QLineEdit>(*wizard, "Text1").setText(At("out"));

    m_answers.ExpectMessage(At("out/title.rtf") + "\nAlready exists. Do you want to replace it ?",
                            MessageStyle::QuestionNoByDefault, "Question ", answer);
    const QString total = way == Transfer::Copy ? "Total %1files had been copied ."
                                                : "Total %1 files had been moved.";
    m_answers.ExpectMessage(total.arg(replace ? 4 : 2), MessageStyle::Information, "information");
    Press(*wizard, "Command1");
    Press(*wizard, "Command1");

    EXPECT_EQ(Links(),
              (QStringList{At(replace ? "out/title.rtf" : "a/title.rtf"), At("out/sun.bmp")}));
    EXPECT_EQ(m_project.Path(), At("out/show.shw"));
    EXPECT_EQ(ReadFile(At("out/title.rtf")), replace ? "a/title.rtf" : theirs);
    EXPECT_EQ(QFile::exists(At("out/title.log")), replace);
    const bool moved = way == Transfer::Move && replace;
    for (const char *original : {"a/title.rtf", "a/title.log"})
        EXPECT_NE(QFile::exists(At(original)), moved) << original;
}

INSTANTIATE_TEST_SUITE_P(, BundlingOntoAStranger,
                         testing::Values(Stranger{Transfer::Copy, QMessageBox::Yes},
                                         Stranger{Transfer::Copy, QMessageBox::No},
                                         Stranger{Transfer::Move, QMessageBox::Yes},
                                         Stranger{Transfer::Move, QMessageBox::No}));

TEST_F(Bundling, TheShowsOwnFilesAreReplacedWithoutAQuestion)
{
    Make("out/moon.bmp");
    Link({Make("sun.bmp"), "OUT/MOON.BMP"});
    WriteProject(m_project, At("show.shw"));
    const auto bundle = [&](int rounds, const char *total) {
        const auto wizard = BundlingWizard::For(m_project);
        Press(*wizard, "Command1");
        for (int round = 1; round <= rounds; ++round) {
            if (round > 1)
                Press(*wizard, "Command3");
            Find<QLineEdit>(*wizard, "Text1").setText(At("out"));
            ExpectTotal(total);
            Press(*wizard, "Command1");
        }
        Press(*wizard, "Command1");
    };

    bundle(2, "Total 2files had been copied .");
    EXPECT_EQ(Links(), (QStringList{At("out/sun.bmp"), At("out/moon.bmp")}));
    bundle(1, "Total 0files had been copied .");
    EXPECT_EQ(m_project.Path(), At("out/show.shw"));
}

TEST_F(Bundling, AMoveReplacesTheFilesOwnCopyWithoutAQuestion)
{
    const QString file = Make("sun.bmp");
    Link({file});
    Bundle bundle(m_project);
    const QString folder = MakeFolder("to");
    const auto ask = [](const QString &target) {
        ADD_FAILURE() << target;
        return false;
    };

    EXPECT_EQ(bundle.Gather(file, folder, Transfer::Copy, ask), Transferred);
    EXPECT_EQ(bundle.Gather(file, folder, Transfer::Move, ask), Transferred);
    bundle.Repoint();

    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(ReadFile(folder + "sun.bmp"), "sun.bmp");
    EXPECT_EQ(Links(), QStringList{folder + "sun.bmp"});
}

TEST_F(Bundling, AFileKeptInTheLastRoundIsLinkedWhereItIsAndNotToAnEarlierCopy)
{
    for (const Transfer transfer : {Transfer::Copy, Transfer::Move}) {
        const QString round = transfer == Transfer::Copy ? "copy/" : "move/";
        const QString file = Make(round + "sun.bmp");
        m_project.NewProject();
        Link({file});
        WriteProject(m_project, At(round + "show.shw"));
        Make(round + "right/sun.bmp");
        Bundle bundle(m_project);
        const auto keep = [](const QString &) { return false; };
        for (const char *folder : {"wrong", "right"}) {
            for (const QString &path : bundle.Paths())
                bundle.Gather(path, MakeFolder(round + folder), transfer, keep);
        }
        bundle.Repoint();

        EXPECT_EQ(Links(),
                  QStringList{transfer == Transfer::Copy ? file : At(round + "wrong/sun.bmp")});
        EXPECT_EQ(m_project.Path(), At(round + "right/show.shw"));
        EXPECT_EQ(ReadFile(At(round + "right/sun.bmp")), round + "right/sun.bmp");
    }
}

TEST_F(Bundling, GoingBackAfterAMoveLosesNeitherFilesNorUnsavedWork)
{
    Link({Make("sun.bmp")});
    WriteProject(m_project, At("show.shw"));
    Link({Make("unsaved.txt")});
    const auto wizard = BundlingWizard::For(m_project);
    Press(*wizard, "Option1(1)");
    Press(*wizard, "Command1");
    const auto moveTo = [&](const QString &folder, const char *total) {
        Find<QLineEdit>(*wizard, "Text1").setText(MakeFolder(folder));
        ExpectTotal(total);
        Press(*wizard, "Command1");
    };

    moveTo("wrong", "Total 3 files had been moved.");
    Press(*wizard, "Command3");
    moveTo("right", "Total 3 files had been moved.");
    Press(*wizard, "Command3");
    moveTo("right", "Total 0 files had been moved.");
    Press(*wizard, "Command1");

    EXPECT_EQ(Links(), (QStringList{At("right/sun.bmp"), At("right/unsaved.txt")}));
    EXPECT_EQ(m_project.Path(), At("right/show.shw"));
    EXPECT_TRUE(m_project.ProjectModified());
}

} // namespace
} // namespace vantrell
