#include "end_to_end/journey.h"
#include "platform/desktop/files.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace vantrell {

namespace {

TEST_F(Journey, ABundledShowNeedsNoneOfItsOldFiles)
{
    const QRect place({400, 300}, PictureSize);
    WriteShow(OnePicture(WritePicture("scattered/dawn RED.bmp", Red), place));
    const QString bundle = m_user.Home().Path("bundle");
    QDir().mkdir(bundle);

    StartAndOpen();
    BundleInto(bundle);
    m_user.Press("ctrl+s");
    Exit();

    EXPECT_EQ(QDir(bundle).entryList(QDir::Files), (QStringList{"dawn RED.bmp", "show.shw"}));
    EXPECT_EQ(TableIn(bundle + "/show.shw").Numbers[1].File, bundle + "/dawn RED.bmp");
    ASSERT_TRUE(QDir(m_user.Home().Path("scattered")).removeRecursively());
    m_user.Start({"bundle/show.shw"});
    m_user.AwaitColor(Red, place);
}

// The system kills a process that writes beyond its limit, and so at the very byte that we choose.
void KillAtByte(const QProcess &program, rlim_t byte)
{
    const rlimit noCore{};
    const rlimit size{byte, byte};
    ASSERT_EQ(prlimit(pid_t(program.processId()), RLIMIT_CORE, &noCore, nullptr), 0);
    ASSERT_EQ(prlimit(pid_t(program.processId()), RLIMIT_FSIZE, &size, nullptr), 0);
}

TEST_F(Journey, BeingKilledInTheMiddleOfASaveLeavesTheProjectWhole)
{
    NumberTable table = OnePicture(WritePicture("red.bmp", Red), {{}, PictureSize});
    table.StartupMacro = QString("Rem " + QString(200, '.') + "\r\n").repeated(150);
    WriteShow(table);
    const qsizetype size = ReadFile(ProjectPath()).size();

    for (const qsizetype byte : {qsizetype(0), size / 2, size - 1}) {
        StartAndOpen();
        KillAtByte(m_user.Program(), byte);
        m_user.Press("ctrl+s");
        m_user.AwaitEnd();
        EXPECT_EQ(m_user.Program().exitCode(), SIGXFSZ);
        ASSERT_TRUE(TableIn(ProjectPath()) == table) << "killed at byte " << byte;
    }
}

TEST_F(Journey, AProjectThatIsAPipeIsRefusedAndTheProgramGoesOn)
{
    // Nothing ever writes to it, so opening it to read would wait for ever.
    ASSERT_EQ(mkfifo(QFile::encodeName(m_user.Home().Path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("pipe", ProjectPath()));

    // On the command line it names no file, and is passed over in silence.
    m_user.Start({"show.shw"});
    m_user.AwaitWindow(Untitled);
    m_user.Press("ctrl+o");
    ChooseFile("Open", "show.shw");
    m_user.AwaitWindow("Problem occurred !");
    m_user.Press("Return");
    m_user.AwaitWindow("Tarnwick Vantrell 98 [design]");
    Exit();
}

} // namespace

} // namespace vantrell
