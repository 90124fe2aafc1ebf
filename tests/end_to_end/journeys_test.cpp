#include "end_to_end/journey.h"
#include "platform/desktop/files.h"
#include "platform/desktop/twips.h"

#include <QDir>

#include <sys/resource.h>

#include <csignal>

namespace vantrell {

namespace {

// Colours that no window uses.
constexpr QColor Red(0xF1, 0x03, 0x07);
constexpr QColor Blue(0x05, 0x0B, 0xE9);

constexpr QPoint OnMainTitleBar(300, 10);
constexpr QPoint OnCanvasTitleBar(850, 10);

class Authoring : public Journey
{
protected:
    void NumberPicture(QPoint onCanvas, const QString &name)
    {
        constexpr QPoint FinishButton(-50, -48);
        m_user.ClickScreen(m_user.RectangleOf(CanvasTitle).topLeft() + onCanvas);
        m_user.AwaitWindow("Numbering Wizard - 1/2 step ");
        m_user.Press("alt+i Return");
        ChooseFile("Open", name);
        m_user.AwaitWindow("Numbering Wizard - 2/2 step ");
        m_user.Click(FinishButton);
        m_user.AwaitWindow(Untitled);
    }

    void EditFirstPicture(const QRect &pixels, const QString &runOnClick)
    {
        const QRect twips = ToTwips(pixels);
        m_user.Press("F2");
        m_user.AwaitWindow("Number Apperance");
        for (const int value : {twips.x(), twips.y(), twips.width(), twips.height()})
            m_user.Type('\t' + QString::number(value));
        m_user.Type("\t\t" + runOnClick + '\n');
        m_user.AwaitWindow(Untitled);
    }

    void WriteScript(const QString &script)
    {
        constexpr QPoint InText(100, 150);
        constexpr QPoint OkButton(-135, -22);
        m_user.Press("alt+r c");
        m_user.AwaitWindow("Command");
        m_user.Click(InText);
        m_user.Press("ctrl+a");
        m_user.Type(script);
        m_user.Click(OkButton);
        m_user.AwaitWindow(Untitled);
    }
};

TEST_F(Authoring, AShowIsMadeEditedScriptedSavedAndPresented)
{
    const QRect edited(500, 400, 200, 100);
    const QRect clicked({100, 300}, PictureSize);
    WritePicture("red.bmp", Red);
    WritePicture("blue.bmp", Blue);

    StartEmpty();
    NumberPicture({300, 500}, "red.bmp");
    NumberPicture(clicked.topLeft(), "blue.bmp");
    EditFirstPicture(edited, "2");
    WriteScript("Value1 = 2 * 3\nIf Value1 = 6 Then Run 1 Else Run 2");
    m_user.Press("ctrl+s");
    ChooseFile("Save As", "show");
    m_user.AwaitWindow(Designing);
    Exit();

    m_user.Start({ProjectPath()});
    m_user.AwaitColor(Red, edited);
    EXPECT_FALSE(m_user.Sees(Blue));
    m_user.ClickScreen(edited.center());
    m_user.AwaitColor(Blue, clicked);

    m_user.Press("Escape");
    m_user.AwaitWindow(CanvasTitle);
    m_user.AwaitColor(Red, {});
    m_user.ClickScreen(OnMainTitleBar);
    m_user.AwaitWindow(Designing);
}

NumberTable OnePicture(const QString &path, const QRect &pixels)
{
    NumberTable table{.NumberCount = 1, .ImagePageCount = 1};
    table.Numbers[1] = {.File = path, .Page = 1};
    table.Numbers[1].SetRectangle(ToTwips(pixels));
    return table;
}

TEST_F(Journey, ABundledShowNeedsNoneOfItsOldFiles)
{
    const QRect place({400, 300}, PictureSize);
    WriteShow(OnePicture(WritePicture("scattered/Red.bmp", Red), place));
    const QString bundle = m_user.Home().Path("bundle");
    QDir().mkdir(bundle);

    StartAndOpen();
    m_user.Press("ctrl+b");
    m_user.AwaitWindow("Bundling Wizard : Step 1/3");
    m_user.Press("Return");
    m_user.AwaitWindow("Bundling Wizard - 2/3 Step ");
    m_user.Press("shift+Tab shift+Tab ctrl+a");
    m_user.Type(bundle + '\n');
    m_user.AwaitWindow("information");
    m_user.Press("Return");
    m_user.AwaitWindow("Bundling Wizard - 3/3 Step ");
    m_user.Press("Return");
    m_user.AwaitWindow(Designing);
    m_user.Press("ctrl+s");
    Exit();

    EXPECT_EQ(TableIn(bundle + "/show.shw").Numbers[1].File, bundle + "/Red.bmp");
    ASSERT_TRUE(QDir(m_user.Home().Path("scattered")).removeRecursively());
    m_user.Start({"bundle/show.shw"});
    m_user.AwaitColor(Red, place);
}

TEST_F(Journey, TheMainWindowFloatsAboveTheCanvasAndThePlayer)
{
    const QRect underMainWindow(0, 0, 800, 400);
    WriteShow(OnePicture(WritePicture("red.bmp", Red), underMainWindow));

    StartAndOpen();
    m_user.ClickScreen(OnCanvasTitleBar);
    m_user.AwaitWindow(CanvasTitle);
    m_user.ClickScreen(OnMainTitleBar);
    m_user.AwaitWindow(Designing);

    m_user.Press("alt+r p");
    m_user.AwaitWindow("Question ");
    m_user.Press("Return");
    m_user.Await("the picture", [this] { return m_user.Sees(Red); });
    m_user.ClickScreen(underMainWindow.bottomRight());
    m_user.AwaitWindow(PlayerTitle);
    m_user.ClickScreen(OnMainTitleBar);
    m_user.AwaitWindow(Running);
}

TEST_F(Journey, TheCanvasComesBackWhereItWasLeftTimeAfterTime)
{
    StartEmpty();
    const QRect moved(60, 150, 701, 433);
    m_user.ClickScreen(OnCanvasTitleBar);
    m_user.AwaitWindow(CanvasTitle);
    m_user.PlaceActiveWindow(moved);
    m_user.Await("the canvas to move", [&] { return m_user.RectangleOf(CanvasTitle) == moved; });
    m_user.ClickScreen(OnMainTitleBar);
    m_user.AwaitWindow(Untitled);

    for (int restart = 1; restart <= 3; ++restart) {
        Exit();
        StartEmpty();
        EXPECT_EQ(m_user.RectangleOf(CanvasTitle), moved) << "restart " << restart;
    }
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

} // namespace

} // namespace vantrell
