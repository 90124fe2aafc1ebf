#include "workspace/workspace_fixture.h"

#include "core/pseudo_files.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/windows.h"
#include "workspace/number_menu.h"
#include "workspace/stack_list.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace vantrell {

class BoardTest : public WorkspaceFixture
{
protected:
    bool HasIconAt(QPoint point)
    {
        Click(point);
        return !TakePopup().isEmpty();
    }

    void Delete(QPoint point, QMessageBox::StandardButton answer)
    {
        m_answers.ExpectMessage("Do you want delete this number ? ", MessageStyle::QuestionYesNo,
                                "Exclamation", answer);
        Choose(point, "spop2");
    }

    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        // A press that misses every icon then opens no wizard.
        Press(Main(), "move");
    }
};

TEST_F(BoardTest, IconsStandOnTheGridAndFollowTheProject)
{
    Add("a.txt", {1000, 460});
    Add("b.txt", {-100, 1800});
    Add(DeletedFile, {2700, 2700});
    EXPECT_TRUE(HasIconAt({900, 450}));
    EXPECT_FALSE(HasIconAt({1350, 460}));
    EXPECT_TRUE(HasIconAt({450, 1800}));
    EXPECT_FALSE(HasIconAt({2700, 2700}));

    m_project.NewProject();
    EXPECT_FALSE(HasIconAt({900, 450}));
}

TEST_F(BoardTest, HoverDescribesTheNumberUnderThePointerUntilTheBareBoardIsReached)
{
    Add(DeletedFile, {1199, 599});
    Add("C:\\Pics\\SEA.GIF", {900, 450}, {3000, 2000});
    Add("a.txt", {1350, 450}, {3000, 2000});

    Hover({960, 510});
    EXPECT_EQ(Panel(1), "Image   c:\\pics\\sea.gif");
    EXPECT_EQ(Panel(2) + Panel(3), "X : 900Y : 450");
    EXPECT_EQ(DesignBoard().toolTip(), "2+1 Image 900,450,3000,2000");
    EXPECT_EQ(DesignBoard().Outline(), QRect(900, 450, 3000, 2000));
    // Straight onto the next icon, and back.
    Hover({1410, 510});
    EXPECT_EQ(Panel(1) + Panel(2) + Panel(3), "Text   a.txtX : 1350Y : 450");
    EXPECT_EQ(DesignBoard().toolTip(), "3 Text 1350,450");
    EXPECT_EQ(DesignBoard().Outline(), QRect(1350, 450, 450, 450));
    Hover({1340, 510});
    EXPECT_EQ(Panel(1), "Image   c:\\pics\\sea.gif");
    EXPECT_EQ(DesignBoard().Outline(), QRect(900, 450, 3000, 2000));

    Hover({3000, 3015});
    EXPECT_FALSE(DesignBoard().Outline());
    EXPECT_EQ(Panel(2) + Panel(3), "X : 3000Y : 3015");
    EXPECT_EQ(DesignBoard().toolTip(), "Drag or Resize");

    Hover({1410, 510});
    EXPECT_EQ(DesignBoard().toolTip(), "3 Text 1350,450");
    EXPECT_EQ(DesignBoard().Outline(), QRect(1350, 450, 450, 450));
}

TEST_F(BoardTest, MenuOffersTheLinksThatFitTheKind)
{
    const std::vector<std::pair<QString, QStringList>> rows{
        {"a.mdb.dat", {"Tablewright", "Link OLE "}},
        {"a.hpt", {"Hypertext", "Link OLE "}},
        {"a.RTF", {"Textwright", "Link OLE "}},
        {"a.gif", {"Paintwright", "Link OLE "}},
        {"1.cdp", {"Tunewright", "Link OLE "}},
        {"a.doc", {"Link OLE "}},
        {"a.msg", {}},
        {"5.wai", {}},
    };
    const QStringList always{"&Run this number", "&Apperance", "&Change file path", "&Move",
                             "File &Numbering",  "&Delete"};
    Add({}, {900, 900});
    for (const auto &[file, links] : rows) {
        Number(1).File = file;
        Click({900, 900});
        EXPECT_EQ(TakePopup(), always + links) << file;
    }
    Click({900, 900}, Qt::RightButton);
    EXPECT_THAT(TakePopup(), IsEmpty());
}

TEST_F(BoardTest, MoveDropsAtThePointOrOntoAnotherNumber)
{
    Add("a.bmp", {900, 900}, {3000, 2000});
    Add("b.txt", {4600, 1000});
    m_project.MarkSaved({});

    Choose({900, 900}, "SuMove");
    Hover({2010, 465});
    EXPECT_EQ(DesignBoard().Outline(), QRect(2010, 465, 3000, 2000));
    Click({2010, 465});
    EXPECT_EQ(Number(1).Position(), QPoint(2010, 465));
    EXPECT_TRUE(m_project.ProjectModified());

    Choose({1800, 450}, "SuMove");
    Click({4515, 915});
    EXPECT_EQ(Number(1).Position(), QPoint(4600, 1000));
}

TEST_F(BoardTest, AnAbandonedMovePutsTheIconBack)
{
    Add("a.bmp", {900, 900});
    m_project.MarkSaved({});

    Choose({900, 900}, "SuMove");
    Click({-600, 900});
    Choose({900, 900}, "SuMove");
    QTest::keyClick(&DesignBoard(), Qt::Key_Escape);

    EXPECT_TRUE(HasIconAt({900, 900}));
    EXPECT_EQ(Number(1).Position(), QPoint(900, 900));
    EXPECT_FALSE(m_project.ProjectModified());
}

TEST_F(BoardTest, AMoveLetsGoOfTheMouseWhenTheKeyboardTurnsToAnotherWindow)
{
    Add("a.bmp", {900, 900});
    DesignCanvas().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&DesignCanvas()));
    Choose({900, 900}, "SuMove");
    ASSERT_EQ(QWidget::mouseGrabber(), &DesignBoard());

    Main().activateWindow();

    EXPECT_TRUE(Eventually([] { return !QWidget::mouseGrabber(); }));
    EXPECT_TRUE(HasIconAt({900, 900}));
}

TEST_F(BoardTest, DeleteKeepsThePlacesOfLaterNumbersAndModifiesTheProject)
{
    Add("a.txt", {900, 900});
    Add("b.txt", {1800, 900});
    m_project.MarkSaved({});

    Delete({900, 900}, QMessageBox::No);
    EXPECT_FALSE(m_project.ProjectModified());

    Delete({900, 900}, QMessageBox::Yes);
    EXPECT_EQ(Number(1).File, DeletedFile);
    EXPECT_EQ(m_project.Table().NumberCount, 2);
    EXPECT_TRUE(m_project.ProjectModified());

    Delete({1800, 900}, QMessageBox::Yes);
    EXPECT_EQ(m_project.Table().NumberCount, 1);
    Press(DesignCanvas(), "spop2"); // the picked number is gone, so nothing is asked
}

TEST_F(BoardTest, ZoomReachesEachNumberOfAStack)
{
    Add("a.msg", {100, 100});
    Add("b.txt", {300, 100});
    Add(DeletedFile, {250, 299});
    Add("d.txt", {290, 10});
    Click({150, 150});
    EXPECT_THAT(TakePopup(), Contains("Zoom in 3"));
    Press(DesignCanvas(), "View_pop");

    EXPECT_EQ(Find(DesignCanvas(), "SuView").pos(), ToPixels(QPoint(290, 10)));
    auto &list = Find<QListWidget>(DesignCanvas(), "ListView1");
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(1)->text(), "3");

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(0)).center());
    EXPECT_THAT(TakePopup(), ElementsAre("&Run this number", "&Apperance", "&Change file path",
                                         "File &Numbering", "&Delete"));
    EXPECT_EQ(Panel(1), "Information   a.msg");

    m_answers.ExpectMessage("Do you want delete this number ? ", MessageStyle::QuestionYesNo,
                            "Exclamation");
    Press(DesignCanvas(), "spop2");
    EXPECT_EQ(Number(1).File, DeletedFile);
    EXPECT_FALSE(DesignCanvas().findChild<StackList *>());
}

TEST_F(BoardTest, TheStackListNearTheCanvasEdgeOpensWhereItCanBeReadWhole)
{
    // The last stack cell whole inside the board.
    const QPoint inside = ToTwips(DesignBoard().rect().bottomRight()) - QPoint(300, 300);
    const QPoint cell(inside.x() / 300 * 300, inside.y() / 300 * 300);
    Add("a.txt", cell);
    Add("b.txt", cell + QPoint(10, 10));
    Click(cell + QPoint(50, 50));
    TakePopup();
    Press(DesignCanvas(), "View_pop");

    const QWidget &list = Find(DesignCanvas(), "SuView");
    EXPECT_TRUE(DesignCanvas().rect().contains(list.geometry())) << list.geometry().x();
}

TEST_F(BoardTest, MoveModeDragsTheCanvasUntilTheRelease)
{
    const QRect before = OuterRectangle(DesignCanvas());
    QWindow *window = DesignCanvas().windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(window, {110, 120});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(window, {200, 200});
    EXPECT_EQ(OuterRectangle(DesignCanvas()), before.translated(150, 300));
}

// A board of its own, so that no wizard answers the press.
TEST_F(BoardTest, APressAsksForANumberAtAPointThatFitsSixteenBits)
{
    Board board(m_project, Main().Status(), nullptr);
    board.resize(3000, 100);
    QSignalSpy presses(&board, &Board::NumberingPressed);
    QTest::mouseClick(&board, Qt::MiddleButton, {}, {2500, 20});
    QTest::mouseClick(&board, Qt::RightButton, {}, {20, 20});
    ASSERT_EQ(presses.size(), 1);
    EXPECT_EQ(presses[0][0].toPoint(), QPoint(32767, 300));
}

} // namespace vantrell
