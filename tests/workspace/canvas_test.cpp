#include "workspace/workspace_fixture.h"

#include "core/project_commands.h"
#include "core/project_format.h"
#include "platform/desktop/files.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/waiting.h"
#include "platform/desktop/windows.h"
#include "workspace/canvas_settings.h"
#include "workspace/status_bar.h"

#include <QSignalSpy>
#include <QTest>

namespace vantrell {

using CanvasTest = WorkspaceFixture;

TEST_F(CanvasTest, OpensAtTheStoredRectangleOrOverTheWholeScreen)
{
    EXPECT_EQ(OuterRectangle(DesignCanvas()), QRect(1500, 3000, 9600, 5400));
    EXPECT_EQ(ReadCanvasRectangle(m_folder.Path("missing.ini")), ScreenRectangle());
    EXPECT_EQ(ReadCanvasRectangle(
                  m_folder.Write("a.ini", "[SIZE]\nvelto_Top=30\nvelto_Width=0\nvelto_Height=900")),
              ScreenRectangle());
}

namespace {

// Whatever a file holds, the canvas can be seen whole and grabbed by its caption bar.
bool IsUsable(const QRect &rectangle)
{
    return ScreenRectangle().contains(rectangle) && rectangle.width() >= ToTwips(100)
           && rectangle.height() >= ToTwips(60);
}

} // namespace

TEST_F(CanvasTest, AStoredRectangleThatNoScreenCanShowIsBroughtOntoTheScreen)
{
    for (const char *values : {"Left=0\nvelto_Top=0\nvelto_Width=1\nvelto_Height=-40",
                               "Left=-90000\nvelto_Top=900000\nvelto_Width=1e9\nvelto_Height=x",
                               "Left=3000\nvelto_Top=1500\nvelto_Width=-600\nvelto_Height=1e9"}) {
        const QString file = m_folder.Write("odd.ini", QByteArray("[SIZE]\nvelto_") + values);
        EXPECT_TRUE(IsUsable(ReadCanvasRectangle(file))) << values;
    }
    const QString partlyOff = m_folder.Write(
        "off.ini", "[SIZE]\nvelto_Left=-1500\nvelto_Top=1500\nvelto_Width=9600\nvelto_Height=7200");
    EXPECT_EQ(ReadCanvasRectangle(partlyOff), QRect(-1500, 1500, 9600, 7200));
}

TEST_F(CanvasTest, AProjectsCanvasSizeThatNoScreenCanShowIsBroughtOntoTheScreen)
{
    for (const QSize size : {QSize(0, 0), QSize(1, 7200), QSize(491505, 491505)}) {
        m_project.Adopt({}, size, "odd.shw");
        EXPECT_TRUE(IsUsable(OuterRectangle(DesignCanvas()))) << size.width();
        EXPECT_EQ(m_project.CanvasSize(), OuterRectangle(DesignCanvas()).size()) << size.width();
    }
}

// Made on a larger screen, say: saving it with no change must not shrink the show to this one.
TEST_F(CanvasTest, AProjectsCanvasSizeIsSavedAsItWasReadUntilTheUserChangesIt)
{
    const QString path = m_folder.Path("large.shw");
    const auto savedSize = [&] {
        EXPECT_TRUE(SaveProject(m_project));
        return ParseProject(ReadFile(path)).CanvasSize;
    };
    const QSize larger = ScreenRectangle().size() + QSize(4800, 3000);
    for (const QSize size : {larger, QSize(1, 7200)}) {
        m_project.Adopt({}, size, path);
        EXPECT_EQ(savedSize(), size) << size.width();
        EXPECT_EQ(savedSize(), size) << size.width();
    }
    DesignCanvas().resize(300, 200);
    EXPECT_EQ(savedSize(), OuterRectangle(DesignCanvas()).size());
    m_project.Adopt({}, larger, path);
    m_project.NewProject();
    m_project.SetPath(path);
    EXPECT_EQ(savedSize(), OuterRectangle(DesignCanvas()).size());
}

TEST_F(CanvasTest, PresetsSetTheOuterRectangleAndTheProjectsCanvasSize)
{
    const std::vector<std::pair<QString, QSize>> rows{
        {"wpop1(1)", {9600, 5400}},   {"wpop1(2)", ScreenRectangle().size()},
        {"wpop1(4)", {9600, 7200}},   {"wpop1(5)", {12000, 9000}},
        {"wpop1(6)", {15360, 11520}},
    };
    for (const auto &[entry, size] : rows) {
        Press(DesignCanvas(), entry);
        YieldToEvents();
        EXPECT_EQ(OuterRectangle(DesignCanvas()).size(), size) << entry;
        EXPECT_EQ(OuterRectangle(DesignCanvas()).top(), CenteredOnScreen(size).top()) << entry;
        EXPECT_EQ(m_project.CanvasSize(), size) << entry;
    }
    DesignCanvas().resize(300, 200);
    EXPECT_EQ(m_project.CanvasInnerSize(), QSize(4500, 3000));
    EXPECT_EQ(m_project.CanvasSize(), OuterRectangle(DesignCanvas()).size());
}

TEST_F(CanvasTest, TakesAReadSizeWhileHiddenAndKeepsItToTheTwip)
{
    EnterRunMode();
    m_project.Adopt({}, {6004, 4507}, "next.shw");
    Press(Main(), "stop");
    YieldToEvents();

    EXPECT_EQ(ToPixels(OuterRectangle(DesignCanvas())), ToPixels(CenteredOnScreen({6004, 4507})));
    EXPECT_EQ(m_project.CanvasSize(), QSize(6004, 4507));
}

// A canvas of its own, so that no wizard answers.
TEST_F(CanvasTest, AsksForNumbersInItsClickMode)
{
    const ProgramFiles files(m_folder.Path());
    Canvas canvas(m_project, Main().Status(), files);
    canvas.show();
    QSignalSpy requests(&canvas, &Canvas::MakeNumberRequested);
    Add("a.txt", {1000, 460});

    canvas.SetClickMode(ClickMode::QuickNumbering);
    QTest::mouseClick(&Find(canvas, "FXBack"), Qt::LeftButton, {}, {10, 20});
    QTest::mouseClick(&Find(canvas, "FXBack"), Qt::LeftButton, {}, {70, 40});
    TakePopup();
    Press(canvas, "make_pop");

    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0][0].toPoint(), QPoint(150, 300));
    EXPECT_EQ(requests[0][1].value<ClickMode>(), ClickMode::QuickNumbering);
    EXPECT_EQ(requests[1][0].toPoint(), QPoint(1000, 460));
}

} // namespace vantrell
