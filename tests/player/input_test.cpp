#include "player/player_fixture.h"

#include "platform/desktop/twips.h"
#include "platform/desktop/waiting.h"
#include "platform/media/clip_element.h"
#include "platform/pictures/effects/effect_label.h"

namespace vantrell {
namespace {

class Input : public PlayerFixture
{
protected:
    /// The numbers that a click leads to.
    Numbers ClickAndSee(QPoint point)
    {
        m_reached.clear();
        Click(point);
        YieldToEvents();
        return m_reached;
    }

    void AddMarkers(int count)
    {
        while (count-- > 0)
            Add(Marker);
    }
};

TEST_F(Input, TextPicturesAndClipsRunTheirClickActionUnderAHand)
{
    Add(Marker);
    const std::pair<QString, bool> rows[] = {
        {Text("Words"), true}, {Picture(Qt::red), true}, {Clip(40), true}, {Word("a"), false}};
    for (const auto &[file, clickable] : rows) {
        Add(file, "1");
        Run(QString("Run %1").arg(Table().NumberCount));
        EXPECT_EQ(PointerAt(FirstWord) == Qt::PointingHandCursor, clickable) << file;
        EXPECT_EQ(ClickAndSee(FirstWord), clickable ? Numbers{1} : Numbers{}) << file;
    }

    Add(Picture(Qt::red));
    Run("Run 6");
    EXPECT_EQ(PointerAt(Inside), Qt::ArrowCursor);
}

TEST_F(Input, AClickRunsItsListInTheMiddleOfARange)
{
    Add(Picture(Qt::red), "5,4");
    AddMarkers(4);
    QObject::connect(&m_player, &Player::NumberReached, [this](int number) {
        if (number == 2)
            Click(Inside);
    });
    Run("Run 1-3");
    EXPECT_EQ(m_reached, (Numbers{1, 2, 5, 4, 3}));
}

TEST_F(Input, AClipWithoutAnActionStopsAndPlaysByTurns)
{
    Add(Clip(200)).PlayMode = PlayContinuously;
    Run();
    for (const bool stopped : {true, false}) {
        Click(Inside);
        EXPECT_EQ(Element<ClipElement>("VIDEO1(1)").IsStopped(), stopped);
    }
}

TEST_F(Input, ALinkActsOnThePageThatWasClickedAndNoOther)
{
    Add(Hypertext("###One|GTwo|\n###Two|R2| \n###Three"), "3");
    Add(Hypertext("##Note|Mfirst@second|")).Page = 1;
    Add(Marker);
    Run("Run 1");
    EXPECT_EQ(PointerAt(FirstWord), Qt::PointingHandCursor);
    EXPECT_EQ(PointerAt(Inside), Qt::ArrowCursor);
    EXPECT_EQ(ClickAndSee(Inside), Numbers{}) << "a hypertext has no click action of its own";

    EXPECT_EQ(ClickAndSee(FirstWord), Numbers{}) << "the new page has a link in the same place";
    EXPECT_EQ(ClickAndSee(FirstWord), Numbers{2});
    ExpectInformation("first\nsecond");
    ClickAndSee(FirstWord);
}

TEST_F(Input, AFailedJumpLeavesThePageAndItsLinks)
{
    const QString file = Hypertext("###One|GNowhere|\n##Run|R2|");
    Add(file);
    Add(Marker);
    Run("Run 1");
    m_answers->ExpectError("Nowhere");
    ClickAndSee(FirstWord);
    QFile::remove(file);
    m_answers->ExpectError();
    ClickAndSee(FirstWord);
    EXPECT_EQ(ClickAndSee(FirstWord + QPoint(0, 600)), Numbers{2});
}

TEST_F(Input, AJumpDrawsAtTheSizeOfItsOwnElement)
{
    Add(Hypertext("###One|GTwo|\n###Two"));
    Add(Hypertext("###Other")).SetRectangle({6000, 0, 600, 600});
    Run();
    const auto &label = Element<EffectLabel>("Label1(1)");
    const QImage first = label.Picture();
    ClickAndSee(FirstWord);
    EXPECT_NE(label.Picture(), first);
    EXPECT_EQ(label.Picture().size(), first.size());
}

TEST_F(Input, PlainTextOnAHypertextsPageHasItsOwnAction)
{
    Add(Hypertext("##Link|R3|"));
    Add(Text("Words"), "4").Page = 1;
    AddMarkers(2);
    Run("Run 1,2");
    EXPECT_EQ(ClickAndSee(FirstWord), Numbers{4});
}

TEST_F(Input, ARightDragMovesEveryKindOfElementInTheProject)
{
    for (const QString &file :
         {Text("Words"), Hypertext("a"), Word("a"), Picture(Qt::red), Clip(40)})
        Add(file);
    PageOf(1).FontSize = 100;
    AddTable();
    const QPoint shift(-900, 450);
    for (int number = 1; number <= Table().NumberCount; ++number) {
        Run(QString("Run %1").arg(number));
        m_project.MarkSaved({});
        EXPECT_EQ(Drag(Inside, Inside + shift), Qt::SizeAllCursor) << number;
        EXPECT_EQ(Number(number).Position(), Place.topLeft() + shift) << number;
        EXPECT_EQ(Element(Shown()).geometry(), ToPixels(Number(number).Rectangle()));
        EXPECT_TRUE(m_project.ProjectModified());
        EXPECT_NE(PointerAt(Inside), Qt::SizeAllCursor);
    }
}

TEST_F(Input, ARightDragAtACornerResizes)
{
    Add(Hypertext("##Link|R2|"));
    Add(Marker);
    Run("Run 1");
    EXPECT_EQ(Drag({3570, 2370}, {6600, 3900}), Qt::SizeFDiagCursor);
    EXPECT_EQ(Number(1).Rectangle(), QRect(600, 900, 6000, 3000));
    EXPECT_EQ(Element<EffectLabel>("Label1(1)").Picture().size(), QSize(400, 200));
    EXPECT_EQ(ClickAndSee(FirstWord), Numbers{2});
}

TEST_F(Input, TheMiddleButtonBeginsAnEditOfATextOrPictureThatOnlyTheRightButtonCarriesOn)
{
    const QPoint apart(4500, 0);
    Add(Text("Words"), "3");
    PageOf(1).FontSize = 100;
    Add(Picture(Qt::red), "3").SetRectangle(Place.translated(apart));
    Add(Marker);
    Run("Run 1,2");
    QPoint points[] = {Inside, Inside + apart};
    const QPoint shift(-300, 450);
    for (int edited = 0; edited < 2; ++edited) {
        SCOPED_TRACE(edited);
        const QPoint at = points[edited];
        const QPoint other = points[1 - edited];
        const QPoint position = Number(edited + 1).Position();
        m_project.MarkSaved({});
        EXPECT_EQ(Drag(at, at + shift, Qt::MiddleButton), Qt::SizeAllCursor);
        EXPECT_TRUE(m_project.ProjectModified());
        EXPECT_EQ(Number(edited + 1).Position(), position);

        m_reached.clear();
        Drag(other, other, Qt::LeftButton);
        YieldToEvents();
        EXPECT_EQ(m_reached, Numbers{}) << "the other elements wait for the right button";
        // The right button carries the edit on from the background as from another element.
        Drag(edited == 0 ? QPoint(0, 0) : other, at + shift);
        EXPECT_EQ(Number(edited + 1).Position(), position + shift);
        points[edited] += shift;
    }
    EXPECT_EQ(ClickAndSee(points[0]), Numbers{3});
    EXPECT_EQ(ClickAndSee(points[1]), Numbers{3});

    Add(Word("a"));
    Add(Clip(40));
    AddTable();
    for (int number = 4; number <= Table().NumberCount; ++number) {
        Run(QString("Run %1").arg(number));
        m_project.MarkSaved({});
        Drag(Inside, Inside + shift, Qt::MiddleButton);
        EXPECT_FALSE(m_project.ProjectModified()) << number;
        EXPECT_EQ(Drag(Inside, Inside + shift), Qt::SizeAllCursor) << number;
        EXPECT_EQ(Number(number).Position(), Place.topLeft() + shift) << number;
    }
}

} // namespace
} // namespace vantrell
