#include "core/progress_dial.h"
#include "end_to_end/journey.h"
#include "platform/desktop/files.h"
#include "platform/desktop/twips.h"
#include "support/media_fixtures.h"

#include <QElapsedTimer>
#include <QFile>

#include <functional>

#include <gmock/gmock.h>

namespace vantrell {

namespace {

using namespace std::chrono_literals;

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

TEST_F(Journey, TheClickWaitWindowReadsInFullAndEscapeThereStopsTheShow)
{
    NumberTable table = OnePicture(WritePicture("red.bmp", Red), {100, 200, 64, 48});
    table.NumberCount = 2;
    table.Numbers[2].File = "1.cac";
    WriteShow(table);

    m_user.Start({ProjectPath()});
    const QString caption = "Click to continue";
    m_user.AwaitWindow(caption);
    EXPECT_GT(m_user.RectangleOf(caption).width(), ToPixels(1620));
    EXPECT_EQ(m_user.RequestsOf(caption).Functions, Move | Close);
    m_user.Press("Escape");
    m_user.AwaitWindow(CanvasTitle);
}

TEST_F(Journey, AQuestionAndTheFolderWizardAskForNeitherAMinimiseNorAMaximiseBox)
{
    const auto expectNeither = [this](const QString &title) {
        const int functions = m_user.RequestsOf(title).Functions;
        EXPECT_EQ(functions & (Minimise | Maximise), 0) << title;
        return functions;
    };
    StartEmpty();
    const QString question = "Thank you for always using Tarnwick 98";
    m_user.Press("alt+f x");
    m_user.AwaitWindow(question);
    expectNeither(question);
    m_user.Press("alt+n");
    m_user.AwaitWindow(Untitled);

    const QPoint folderButton(512, 70);
    m_user.ClickScreen(folderButton);
    m_user.ClickScreen({700, 500});
    const QString wizard = "Directory Numbering Wizard";
    m_user.AwaitWindow(wizard);
    EXPECT_EQ(expectNeither(wizard), Move | Resize | Close);
}

// Window managers frame and stack each window by what it says it is, and draw the boxes by their
// own rules.
TEST_F(Journey, EachWindowOfTheDesignAsksForTheFrameOfWhatItIs)
{
    const auto expect = [this](const QString &title, const WindowRequests &wanted) {
        m_user.AwaitOnTop(title);
        const WindowRequests asked = m_user.RequestsOf(title);
        EXPECT_EQ(asked.Type, wanted.Type) << title;
        EXPECT_EQ(asked.Owner, wanted.Owner) << title;
        EXPECT_EQ(asked.Modal, wanted.Modal) << title;
        EXPECT_EQ(asked.FixedSize, wanted.FixedSize) << title;
        if (wanted.Functions >= 0) {
            EXPECT_EQ(asked.Functions, wanted.Functions) << title;
        }
    };
    const WindowRequests modalBox{"DIALOG", Untitled, true, true, Move | Close};
    StartEmpty();
    expect(Untitled, {"NORMAL", CanvasTitle, false, true});
    EXPECT_EQ(m_user.RequestsOf(Untitled).Functions & (Minimise | Maximise), Minimise);
    m_user.Press("alt+f x");
    expect("Thank you for always using Tarnwick 98", {"DIALOG", Untitled, true, true, Move});
    m_user.Press("alt+n");
    m_user.AwaitWindow(Untitled);
    m_user.Press("alt+r p");
    expect("Information", modalBox);
    m_user.Press("Return");
    m_user.Press("alt+r c");
    expect("Command", modalBox);
    m_user.Press("Escape");
    m_user.AwaitWindow(Untitled);
    m_user.ClickScreen({700, 500});
    const QString wizard = "Numbering Wizard - 1/2 step ";
    expect(wizard, {"DIALOG", CanvasTitle, false, true, Move | Close});
    m_user.Press("alt+e Return");
    expect("Time delay in seconds", {"DIALOG", wizard, true, true, Move});
    m_user.Press("Escape");
    m_user.AwaitWindow(wizard);
    m_user.Press("Escape");
    m_user.AwaitWindow(Untitled);
    const WindowRequests canvas = m_user.RequestsOf(CanvasTitle);
    EXPECT_EQ(canvas.Type, "NORMAL");
    EXPECT_FALSE(canvas.FixedSize);
}

// Some window managers pass over the wizard as a box of its closes, for the topmost window with a
// place in the task bar: the main window, which the wizard keeps disabled. The one here gives the
// wizard the keyboard by itself, so what is seen is that the program asks for it too.
TEST_F(Journey, TheWizardAsksForTheKeyboardBackAsEachOfItsBoxesCloses)
{
    WritePicture("red.bmp", Red);
    const QString firstStep = "Numbering Wizard - 1/2 step ";
    const QString secondStep = "Numbering Wizard - 2/2 step ";
    const auto openSizeEditor = [this] {
        const QPoint appearanceTab(58, 45);
        const QPoint resizeButtonOfImage(273, 225);
        m_user.Click(appearanceTab);
        m_user.Click(resizeButtonOfImage);
    };
    const auto press = [this](const QString &keys) { return [this, keys] { m_user.Press(keys); }; };
    struct Box
    {
        std::function<void()> Open;
        QString Title;
        std::function<void()> Close;
        QString Wizard;
    };
    const Box boxes[] = {
        {press("alt+e Return"), "Time delay in seconds", press("Escape"), firstStep},
        {press("alt+t Return"), "Open", press("Escape"), firstStep},
        {press("alt+i Return"), "Open", [this] { m_user.Type("red.bmp\n"); }, secondStep},
        {openSizeEditor, "", press("Escape"), secondStep},
        {openSizeEditor, "", press("Return"), secondStep},
    };
    StartEmpty();
    m_user.ClickScreen({700, 500});
    m_user.AwaitWindow(firstStep);
    m_user.NoteActivations();
    for (const Box &box : boxes) {
        box.Open();
        m_user.AwaitWindow(box.Title);
        box.Close();
        m_user.AwaitWindow(box.Wizard);
        m_user.Await("a request for the wizard once \"" + box.Title + "\" has closed",
                     [&] { return m_user.LastActivation() == box.Wizard; });
    }
    m_user.Press("Escape");
    m_user.AwaitWindow(Untitled);
}

TEST_F(Journey, EachWindowOfAShowAsksForTheFrameOfWhatItIs)
{
    NumberTable table = OnePicture(WritePicture("red.bmp", Red), {100, 200, 64, 48});
    table.NumberCount = 3;
    table.Numbers[2].File = "1.cac";
    table.Numbers[3] = {.File = " .qus", .Page = 1};
    table.TextPages[1].QuestionText = "Which colour?|red|||";
    WriteShow(table);
    StartAndOpen();

    const auto expectModalBox = [this](const QString &title, const QString &owner) {
        m_user.AwaitOnTop(title);
        const WindowRequests asked = m_user.RequestsOf(title);
        EXPECT_EQ(asked.Type, "DIALOG") << title;
        EXPECT_EQ(asked.Owner, owner) << title;
        EXPECT_TRUE(asked.Modal) << title;
        EXPECT_TRUE(asked.FixedSize) << title;
        EXPECT_EQ(asked.Functions, Move | Close) << title;
    };
    m_user.Press("alt+r p");
    expectModalBox("Question ", Designing);
    m_user.Press("Return");
    expectModalBox("Click to continue", Running);
    m_user.Click({20, 20});
    expectModalBox("Question ", Running);
    m_user.Press("Escape");
    m_user.Press("Escape");
    m_user.AwaitWindow(CanvasTitle);
}

// The show raises them while the windows of run mode are still appearing.
TEST_F(Journey, EveryBoxOfAShowLiesAboveThePlayerAndHasTheKeyboardStartAfterStart)
{
    NumberTable table{.NumberCount = 2, .StartupMacro = "RUN 1-2"};
    table.Numbers[1] = {.File = WritePicture("red.bmp", Red), .Page = 0};
    table.Numbers[2] = {.File = "After the page.msg"};
    WriteShow(table);
    for (int start = 1; start <= 6; ++start) {
        m_user.Start({ProjectPath()});
        for (int box = 1; box <= 2; ++box) {
            m_user.AwaitOnTop("Information");
            // A window manager keeps a box above its owner, and the backdrop lies below the player.
            EXPECT_FALSE(m_user.RequestsOf("Information").OwnerCoversScreen)
                << "start " << start << ", box " << box;
            m_user.Press("Return");
        }
        m_user.AwaitWindow(Running);
        m_user.Program().kill();
        m_user.AwaitEnd();
    }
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

TEST_F(Journey, AShowFromTheCommandLineLeavesTheCanvasAtItsSize)
{
    const QRect place({100, 200}, PictureSize);
    const QSize size(700, 500);
    WriteShow(OnePicture(WritePicture("red.bmp", Red), place), size);

    m_user.Start({ProjectPath()});
    m_user.Await("the picture", [this] { return m_user.Sees(Red); });
    m_user.Press("Escape");
    m_user.AwaitWindow(CanvasTitle);
    m_user.ClickScreen(OnMainTitleBar);
    m_user.AwaitWindow(Designing);
    QFile::remove(ProjectPath());
    m_user.Press("ctrl+s");
    Exit();
    EXPECT_EQ(ParseProject(ReadFile(ProjectPath())).CanvasSize, ToTwips(size));
}

// The canvas is placed twice before it is shown: from the settings, and by the project.
TEST_F(Journey, TheCanvasTakesTheProjectsSizeAtEveryStartAndASaveKeepsIt)
{
    NumberTable table = OnePicture(WritePicture("red.bmp", Red), {{100, 200}, PictureSize});
    table.StartupMacro = "End\r\n";
    const QSize size(800, 560);
    WriteShow(table, size);
    // No frame takes more than this from a window's inside.
    const QRect smallestInside(QPoint(), size - QSize(20, 60));

    for (int start = 1; start <= 10; ++start) {
        QFile::remove(m_user.Installation().Path("velto.ini"));
        m_user.Start({ProjectPath()});
        m_user.AwaitWindow(CanvasTitle);
        const QSize inside = m_user.RectangleOf(CanvasTitle).size();
        EXPECT_TRUE(QRect(QPoint(), size).contains(QRect(QPoint(), inside))
                    && QRect(QPoint(), inside).contains(smallestInside))
            << "start " << start << ": " << inside.width() << " x " << inside.height();
        m_user.ClickScreen(OnMainTitleBar);
        m_user.AwaitWindow(Designing);
        m_user.Press("ctrl+s");
        Exit();
        EXPECT_EQ(ParseProject(ReadFile(ProjectPath())).CanvasSize, ToTwips(size))
            << "start " << start;
    }
}

// Some window managers tell a window its frame only once they have put it on the screen.
TEST_F(Journey, TheWindowsHaveTheirSizesWithTheirFramesAlsoWhereTheFrameIsToldOnlyOnTheScreen)
{
    StartEmpty();
    const QRect mainWindow = m_user.OuterRectangleOf(Untitled);
    Exit();
    m_user.WithholdFrameRequests();
    const auto awaitAt = [this](const QString &title, const QRect &outer) {
        m_user.Await(QString("\"%1\" at %2, %3, %4 x %5 with its frame")
                         .arg(title)
                         .arg(outer.x())
                         .arg(outer.y())
                         .arg(outer.width())
                         .arg(outer.height()),
                     [&] { return m_user.OuterRectangleOf(title) == outer; });
    };
    const auto awaitCanvasAt = [&](const QRect &outer) { awaitAt(CanvasTitle, outer); };
    WriteFile(m_user.Installation().Path("velto.ini"),
              "[SIZE]\r\nvelto_Top=1500\r\nvelto_Left=1500\r\nvelto_Width=9000\r\n"
              "velto_Height=6000\r\n");
    for (int start = 1; start <= 3; ++start) {
        StartEmpty();
        awaitCanvasAt({100, 100, 600, 400});
        awaitAt(Untitled, mainWindow);
        Exit();
    }

    NumberTable table = OnePicture(WritePicture("red.bmp", Red), {{100, 200}, PictureSize});
    table.StartupMacro = "End\r\n";
    const QSize size(800, 560);
    WriteShow(table, size);
    QFile::remove(m_user.Installation().Path("velto.ini"));
    m_user.Start({ProjectPath()});
    m_user.AwaitWindow(CanvasTitle);
    awaitCanvasAt({{112, 104}, size});
    m_user.ClickScreen(OnMainTitleBar);
    m_user.AwaitWindow(Designing);
    m_user.Press("ctrl+s");
    Exit();
    EXPECT_EQ(ParseProject(ReadFile(ProjectPath())).CanvasSize, ToTwips(size));
}

// Finding the file may take long, on a slow disk or a network folder, and no events run then.
TEST_F(Journey, TheBannerShowsItsTextFromTheMomentItAppears)
{
    const QRect place({100, 200}, PictureSize);
    WriteShow(OnePicture(WritePicture("red.bmp", Red), place));
    m_user.FreezeAtNextWindow([this] { m_user.Start({ProjectPath()}); });
    const QImage banner = m_user.Screen().copy(m_user.RectangleOf("Information"));
    qsizetype ink = 0;
    for (int y = 0; y < banner.height(); ++y) {
        for (int x = 0; x < banner.width(); ++x)
            ink += qGray(banner.pixel(x, y)) < 96 ? 1 : 0;
    }
    // Neither a black box nor an empty one: letters on the paper.
    const double inkShare = double(ink) / double(banner.width() * banner.height());
    EXPECT_GT(inkShare, 0.005);
    EXPECT_LT(inkShare, 0.2);
    m_user.Thaw();
    m_user.AwaitColor(Red, place);
}

TEST_F(Journey, TheProgressDialShowsItsNeedleFromTheMomentItAppears)
{
    WriteShow(OnePicture(WritePicture("red.bmp", Red), {{100, 200}, PictureSize}));
    StartEmpty();
    m_user.Press("ctrl+o");
    m_user.AwaitWindow("Open");
    m_user.Type("show.shw");
    m_user.FreezeAtNextWindow([this] { m_user.Press("Return"); });
    EXPECT_TRUE(m_user.Sees(NeedleColor));
    m_user.Thaw();
    m_user.AwaitWindow(Designing);
}

TEST_F(Journey, EscActsOnTheMainWindowAfterAMenuWasClosedWithEsc)
{
    WriteShow(OnePicture(WritePicture("red.bmp", Red), {{100, 200}, PictureSize}));
    StartAndOpen();
    m_user.Press("alt+f Escape Escape");
    m_user.AwaitWindow("Thank you for always using Tarnwick 98");
    m_user.Press("alt+n");
    m_user.AwaitWindow(Designing);

    m_user.Press("alt+r r Return");
    m_user.AwaitWindow(Running);
    m_user.Press("alt+m Escape Escape");
    m_user.AwaitWindow(CanvasTitle);
}

TEST_F(Journey, AnExitDuringAShowStoresTheCanvasWithItsFrame)
{
    WriteShow(OnePicture(WritePicture("red.bmp", Red), {{100, 200}, PictureSize}));
    StartAndOpen();
    const QRect canvas = m_user.RectangleOf(CanvasTitle);
    m_user.Press("alt+r r Return");
    // The keyboard stays with the main window, which the player would take as it appears.
    m_user.AwaitWindow(Running);
    m_user.Await("the picture", [this] { return m_user.Sees(Red); });

    const QRect mainWindow = m_user.RectangleOf(Running);
    m_user.ClickScreen(mainWindow.topRight() + CloseBox);
    m_user.AwaitWindow("Thank you for always using Tarnwick 98");
    m_user.Press("alt+y");
    m_user.AwaitEnd();
    StartEmpty();
    EXPECT_EQ(m_user.RectangleOf(CanvasTitle), canvas);
}

TEST_F(Journey, TheAboutBoxHasAnEmptyCaption)
{
    StartEmpty();
    m_user.Press("ctrl+a");
    m_user.AwaitWindow("");
    m_user.Press("Return");
    m_user.AwaitWindow(Untitled);
}

TEST_F(Journey, TheSizeEditorHasAnEmptyCaption)
{
    WriteShow(OnePicture(WritePicture("red.bmp", Red), {{}, PictureSize}));
    StartAndOpen();
    m_user.Press("F2");
    m_user.AwaitWindow("Number Apperance");
    // From the list past the four fields of the rectangle to the Resize button.
    m_user.Press("Tab Tab Tab Tab Tab space");
    m_user.AwaitWindow("");
    m_user.Press("Escape");
    m_user.AwaitWindow("Number Apperance");
}

TEST_F(Journey, ReturnClosesNumberEditsPageNoticeForGood)
{
    WriteShow(OnePicture(WritePicture("red.bmp", Red), {{}, PictureSize}));
    StartAndOpen();
    m_user.Press("F3");
    m_user.AwaitWindow("Number Edit");
    // The "Image" heading, which gives its page field the keyboard.
    m_user.Click(ToPixels(QPoint(4650 + 150 + 300, 510 + 1290 + 120)));
    // A fraction above the total stays above it once the total is raised to what it rounds to.
    m_user.Type("1.4");
    m_user.AwaitWindow("Information");
    m_user.Press("Return");
    m_user.AwaitWindow("Number Edit");
    // Had the notice come back, Escape would close that instead.
    m_user.Press("Escape");
    m_user.AwaitWindow(Designing);
}

TEST_F(Journey, ScreenshotsShowTheMainWindowAsTheScreenDoes)
{
    StartEmpty();
    const QRect mainWindow = m_user.RectangleOf(Untitled);
    m_user.Await("a screenshot of the main window",
                 [&] { return m_user.ScreenshotsShow(mainWindow); });
}

TEST_F(Journey, AnExitInTheMiddleOfPlayEndsTheProgramAtOnceAndKeepsTheSettings)
{
    NumberTable table{.NumberCount = 2, .VideoPageCount = 1, .StartupMacro = "RUN 1-2"};
    const QString clip = m_user.Home().Write("clip.avi", ClipFile({Red, Blue}, 5s));
    table.Numbers[1] = {.File = clip, .Page = 1, .Volume = 100};
    table.Numbers[1].SetRectangle(ToTwips(QRect({100, 200}, ClipSize)));
    table.Numbers[2] = {.File = m_user.Home().Write("tune.mid", MidiFile(10s)), .Volume = 100};
    WriteShow(table);

    m_user.Start({ProjectPath()});
    m_user.Await("the clip", [this] { return m_user.Sees(Red); });
    m_user.Press("Escape");
    m_user.AwaitWindow(CanvasTitle);
    m_user.Press("Escape");
    m_user.AwaitWindow("Thank you for always using Tarnwick 98");
    QElapsedTimer sinceYes;
    sinceYes.start();
    m_user.Press("alt+y");
    m_user.AwaitEnd();
    EXPECT_LT(sinceYes.elapsed(), 1000);
    EXPECT_TRUE(QFile::exists(m_user.Installation().Path("velto.ini")));
}

} // namespace

} // namespace vantrell
