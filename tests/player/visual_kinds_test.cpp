#include "player/player_fixture.h"

#include "platform/desktop/twips.h"
#include "platform/pictures/effects/effect_label.h"
#include "platform/richtext/rich_text_box.h"
#include "platform/tables/table_grid.h"

#include <QElapsedTimer>

namespace vantrell {
namespace {

using VisualKinds = PlayerFixture;

TEST_F(VisualKinds, TextIsShownLiterallyWithItsVariablesInTheStyleOfItsPage)
{
    Add(Text("<b>&value1</b>\n\n\nVALUE21 Value"));
    PageOf(1) = {.Italic = true, .Underline = true, .FontSize = 24, .ForeColor = 255};
    Run("Value0=7\nValue1=0-5\nValue2=3\nRun 1");

    const auto &label = Element<EffectLabel>("Label1(1)");
    EXPECT_EQ(label.Text(), "<b>&-5</b>\r\n \r\n \r\n31 7");
    EXPECT_EQ(label.TextColor(), QColor(Qt::red));
    const QFont font = label.TextFont();
    EXPECT_EQ(font.pointSize(), 24);
    EXPECT_TRUE(font.italic() && font.underline() && !font.bold() && !font.strikeOut());
    EXPECT_EQ(label.pos(), ToPixels(Place.topLeft()));
    EXPECT_GT(label.height(), ToPixels(Place.height())) << "a text takes the size that it needs";
}

TEST_F(VisualKinds, ALaterNumberTakesOverTheElementOfItsPageAndComesToTheFront)
{
    Add(Picture(Qt::red));
    Add(Picture(Qt::green));
    NumberRecord &later = Add(Picture(Qt::blue));
    later.Page = 1;
    later.Left = 1500;
    Run();
    EXPECT_EQ(Shown(), "Image1(2) Image1(1)");
    EXPECT_EQ(Element("Image1(1)").geometry(), ToPixels(later.Rectangle()));
    EXPECT_EQ(ColorAt(Inside), QColor(Qt::blue));
    EXPECT_EQ(ColorAt(FirstWord), QColor(Qt::green));
}

TEST_F(VisualKinds, AShowThatBeginsWithAnotherPictureShowsThatOne)
{
    // The show reads number 1 ahead, as most scripts begin there.
    Add(Picture(Qt::red));
    Add(Picture(Qt::green)).Page = 1;
    Run("Run 2");
    EXPECT_EQ(ColorAt(Inside), QColor(Qt::green));
    Run("Run 1");
    EXPECT_EQ(ColorAt(Inside), QColor(Qt::red));
}

TEST_F(VisualKinds, TheShowWaitsForATransition)
{
    Add(Picture(Qt::red)).Effect = 1;
    Number(1).Speed = 20;
    QElapsedTimer clock;
    clock.start();
    Run();
    EXPECT_GE(clock.elapsed(), 500);
    EXPECT_EQ(ColorAt(Place.bottomRight() - QPoint(30, 30)), QColor(Qt::red));
}

TEST_F(VisualKinds, AHypertextFillsItsRectangleOverItsBackground)
{
    Add(Hypertext("\n###Page", Picture(Qt::green)));
    Run();
    EXPECT_EQ(Element("Label1(1)").geometry(), ToPixels(Place));
    EXPECT_EQ(ColorAt(FirstWord), QColor(Qt::green));
    EXPECT_EQ(ColorAt(Place.bottomRight() - QPoint(30, 30)), QColor(Qt::yellow));
}

TEST_F(VisualKinds, RichTextLiesOnTheColourOfItsSideFile)
{
    m_folder.Write("red.log", "&HFF\r\n");
    m_folder.Write("wordy.log", "blue");
    m_folder.Write("empty.log");
    for (const char *name : {"red", "wordy", "empty", "lonely"})
        Add(Word(name)).Page = 1;
    const std::pair<QString, QColor> rows[] = {
        {"1", Qt::red}, {"2", Qt::black}, {"1,3", Qt::red}, {"1,4", Qt::white}};
    for (const auto &[list, color] : rows) {
        Run("Run " + list);
        EXPECT_EQ(ColorAt(Inside), color) << list;
        EXPECT_EQ(Element<RichTextBox>("RichText1(1)").Text(), "Some bold words");
    }
}

TEST_F(VisualKinds, AClipPlaysWhileTheShowGoesOn)
{
    Add(Clip(60'000));
    Add(m_folder.Write("still.fli")).Top = 3000;
    Run();
    EXPECT_EQ(Shown(), "VIDEO1(1) VIDEO2(2)");
    EXPECT_GT(ColorAt(Inside).blue(), 200);
}

TEST_F(VisualKinds, OneGridShowsTheTableOfTheLatestDatabase)
{
    AddTable();
    AddTable();
    PageOf(2).DbSource = "SELECT name FROM people WHERE name = 'Bob'";
    AddTable();
    PageOf(3).DbSource = "nobody";
    for (const auto &[list, rows] : {std::pair("1", 2), {"1,2", 1}, {"1,3", 0}}) {
        Run(QString("Run ") + list);
        EXPECT_EQ(Shown(), "DBGrid1");
        EXPECT_EQ(Element<TableGrid>("DBGrid1").model()->rowCount(), rows) << list;
    }
}

} // namespace
} // namespace vantrell
