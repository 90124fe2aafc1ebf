#include "editing/bundling/bundle.h"

#include "core/project.h"
#include "core/project_commands.h"
#include "editing/bundling/bundling_wizard.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"
#include "support/controls.h"
#include "support/modal_answers.h"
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
    const auto copy = [&](int row) { return bundle.Gather(files[row], At("to/"), Transfer::Copy); };

    EXPECT_EQ(copy(0), Transferred);
    EXPECT_THROW(copy(1), Failure);
    EXPECT_THROW(copy(2), Failure);
    EXPECT_EQ(copy(3), AlreadyThere);
    EXPECT_EQ(copy(4), Transferred);
    EXPECT_EQ(copy(5), Transferred);
    EXPECT_EQ(copy(0), Transferred);
    bundle.Repoint();

    EXPECT_EQ(Links(), (QStringList{At("to/sun.bmp"), files[1], files[2], files[3],
                                    At("to/moon.bmp"), At("to/dawn.jpg")}));
    for (int row = 0; row < files.size(); ++row)
        EXPECT_EQ(At(ReadTextFile(Links()[row])), files[row]);
    EXPECT_EQ(ReadFile(At("to/Dawn.jpg")), "to/Dawn.jpg");
    QStringList arrived = QDir(At("to")).entryList(QDir::Files | QDir::Hidden);
    arrived.sort();
    EXPECT_EQ(arrived, (QStringList{"Dawn.jpg", "dawn.jpg", "moon.bmp", "star.bmp", "sun.bmp"}));
}

TEST_F(Bundling, WhatCannotMoveKeepsItsLinkAndItsSideFile)
{
    Make("to/show.shw");
    Make("to/intro.rtf");
    Make("intro.log");
    const QStringList links{Make("intro.rtf"), MakeFolder("tables") + ".dat"};
    Link(links);
    WriteProject(m_project, At("show.shw"));

    Bundle bundle(m_project);
    ASSERT_EQ(bundle.Paths().size(), 4);
    for (const QString &path : bundle.Paths()) {
        EXPECT_THROW(bundle.Gather(path, At("to/"), Transfer::Move), Failure) << path;
        EXPECT_TRUE(QFile::exists(path)) << path;
    }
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
        EXPECT_EQ(bundle.Gather(path, MakeFolder("to"), Transfer::Move), Transferred) << path;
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
    const auto copy = [&] { return bundle.Gather(Links()[0], MakeFolder("to"), Transfer::Copy); };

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
