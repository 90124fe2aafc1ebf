#include "player/player_fixture.h"

#include "platform/desktop/files.h"
#include "platform/pictures/effects/effect_label.h"

namespace vantrell {
namespace {

class Engine : public PlayerFixture
{
protected:
    void ExpectMissing(int number, const QString &path)
    {
        const QString text = "Can't Run, can't find the file.\nPlease input correct file path.\n";
        m_answers->ExpectMessage(text + QString::number(number) + "th : " + path,
                                 MessageStyle::Exclamation, "Problem occurred !");
    }
};

TEST_F(Engine, ARangeRunsEitherWayAndPassesOverWhatIsNoNumber)
{
    Number(0).File = "The copy buffer.msg";
    for (const char *file : {"ab", "Nofile.del", "unknown.sdc"})
        Add(file);
    m_player.RunNumbers(-2, 9);
    m_player.RunNumbers(3, 2);
    m_player.RunNumbers(0, 0);
    EXPECT_EQ(m_reached, (Numbers{1, 2, 3, 3, 2}));
    EXPECT_EQ(Number(1).File, "nothing.not");
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(m_player.IsRunning());
}

TEST_F(Engine, MovedFilesAreFoundBeforeTheShowWithoutChangingTheProject)
{
    m_project.SetPath(m_folder.Path("show.shw"));
    const QString text = m_folder.Write("deep/Moved words.txt");
    const QString database = m_folder.Write("Moved base.mdb");
    Add("C:\\OLD\\MOVED WORDS.TXT");
    Add("C:\\OLD\\MOVED BASE.MDB.DAT");
    Run("");
    EXPECT_EQ(Number(1).File, text);
    EXPECT_EQ(Number(2).File, database + ".dat");
    EXPECT_FALSE(m_project.ProjectModified());
}

TEST_F(Engine, AMissingFileIsReportedAndTheShowGoesOn)
{
    for (const QString extension : {"txt", "hpt", "rtf", "bmp", "gif", "avi", "mid", "wav"}) {
        Add("never there." + extension);
        ExpectMissing(Table().NumberCount, "never there." + extension);
    }
    Add("never there.mdb.dat");
    ExpectMissing(9, "never there.mdb");
    Add(Hypertext("###Page", "never there.bmp"));
    m_answers->ExpectMessage("Cannot find the file. Ignore the filename.\nnever there.bmp",
                             MessageStyle::ExclamationTryAgain, "Automatic File adjustment system");
    Run();
    EXPECT_EQ(std::ssize(m_reached), 10);
    EXPECT_EQ(Element<EffectLabel>("Label1(1)").Text(), "File not found !");
    EXPECT_EQ(ColorAt(Inside), QColor(Qt::yellow));
}

TEST_F(Engine, ADamagedFileIsPassedOverInSilence)
{
    const QStringList extensions =
        QString("txt hpt rtf bmp jpg wmf tif gif ico avi mpg flc mmm mid rmi wav").split(' ');
    for (const QByteArray &bytes : {QByteArray(), QByteArray("RIFF\xff\xff\xff\x7f{\\rtf\0", 14)}) {
        const QString name = QString("damaged%1.").arg(bytes.size());
        for (const QString &extension : extensions)
            Add(m_folder.Write(name + extension, bytes));
        Add(m_folder.Write(name + "mdb", bytes) + ".dat");
        PageOf(Table().NumberCount).DbSource = "people";
    }
    Add("99.cdp");
    Add(Picture(Qt::red));
    Run();
    EXPECT_EQ(std::ssize(m_reached), Table().NumberCount);
    EXPECT_EQ(ColorAt(Inside), QColor(Qt::red));
}

TEST_F(Engine, OnlyKindsWithAnElementOfTheirOwnNeedAShowPage)
{
    for (const QString &file : {Text("a"), Hypertext("a"), Word("a"), Picture(Qt::red), Clip(40)}) {
        Add(file).Page = 0;
        m_answers->ExpectMessage(
            QString::number(Table().NumberCount) + "th " + file
                + "\n0 page cannot be show.\nPlease, change it at file editing.",
            MessageStyle::Exclamation, "Information");
    }
    AddTable();
    Number(6).Page = 0;
    Run();
    EXPECT_EQ(Shown(), "DBGrid1");
}

TEST_F(Engine, TheInformationBoxOptionNamesEachNumberAndItem)
{
    Add("255.cor");
    m_player.SetAnnouncing(true);
    ExpectInformation("Run 1 Number.\n255.cor");
    ExpectInformation("Run : NEXT");
    Run("Run 1,next");
}

TEST_F(Engine, HidingTakesAwayWhatIsInANumbersPlaceUntilItRunsAgain)
{
    for (const QString &file : {Text("a"), Hypertext("a"), Word("a"), Picture(Qt::red), Clip(40)})
        Add(file);
    AddTable();
    Add("255.cor");
    Add(m_folder.Write("other.flc")).Page = 5;
    const QString all = "Label1(1) Label1(2) RichText1(3) Image1(4) VIDEO1(5) DBGrid1";

    Run("Hide 1-\nRun 1-7\nHide 2-3,8");
    EXPECT_EQ(Shown(), "Label1(1) Image1(4) DBGrid1");
    Run("Run 1-7\nHide 0");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(ColorAt(Inside), ClearedGrey);
    Run("Run 1-7\nHide 0\nRun 1-6");
    EXPECT_EQ(Shown(), all);
}

TEST_F(Engine, FrontAndBackRestackWhatHasBeenShown)
{
    for (int i = 0; i < 4; ++i)
        Add(Picture(Qt::red));
    // Number 1 is only read ahead before the show begins with it.
    for (const char *line : {"FRONT1", "FRONT4"})
        m_answers->ExpectMessage(TextContaining(line), MessageStyle::Exclamation, "Command error");
    Run("Front 1\nRun 1-3\nFront 1\nBack 3\nFront 4");
    EXPECT_EQ(Shown(), "Image1(3) Image1(2) Image1(1)");
}

TEST_F(Engine, ALoopThroughItsOwnListsNeedsNoNewStackOrElements)
{
    Add(Text("VALUE1"));
    Add("1.hid");
    Add("0.wai", "4");
    Add("4.Mcr");
    PageOf(4).CommandText = "Value1=Value1+1\r\nIf Value1<300 Then Run 1-3\r\n";
    Run("Run 1-3");
    EXPECT_EQ(m_values[1], 300);
    EXPECT_EQ(m_stackDepths.size(), 1);
    EXPECT_EQ(m_player.Window().findChildren<EffectLabel *>().size(), 1);
}

TEST_F(Engine, AShowWithoutMediaLeavesThePlaybackPlugInAlone)
{
    const auto isLoaded = [] { return ReadFile("/proc/self/maps").contains("vantrell-playback"); };
    if (isLoaded())
        GTEST_SKIP() << "An earlier test in this process has played media.";
    Add(Picture(Qt::red));
    Add(Wave(40));
    Run("Run 1\nHide 0");
    EXPECT_FALSE(isLoaded());
    Run("Run 2");
    EXPECT_TRUE(isLoaded());
}

} // namespace
} // namespace vantrell
