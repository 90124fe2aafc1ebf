#include "wizards/number_appender.h"
#include "wizards/number_defaults.h"

#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QImage>

#include <gmock/gmock.h>

namespace vantrell {

namespace {

constexpr QSize Canvas(9600, 7200);

QList<int> AppendAll(NumberTable &table, NumberAppender::Pages sharing, const QStringList &files)
{
    NumberAppender appender(table, sharing);
    QList<int> pages;
    for (const QString &file : files) {
        appender.Append(QuickDefaults(file, {}, Canvas).value());
        pages.append(table.Numbers[table.NumberCount].Page);
    }
    return pages;
}

} // namespace

TEST(NewNumber, APictureTakesItsOwnSizeUnlessThatCannotBeStored)
{
    const ScratchFolder folder;
    const auto rectangleFor = [&](QSize pixels) {
        QImage(pixels, QImage::Format_Mono).save(folder.Path("a.bmp"));
        return QuickDefaults(folder.Path("a.bmp"), {30, 45}, Canvas).value().Number.Rectangle();
    };
    EXPECT_EQ(rectangleFor({64, 48}), QRect(30, 45, 960, 720));
    EXPECT_EQ(rectangleFor({2184, 10}), QRect(30, 45, 32760, 150));
    EXPECT_EQ(rectangleFor({2400, 600}), QRect(30, 45, 9600, 2400));
    EXPECT_EQ(rectangleFor({600, 2400}), QRect(30, 45, 1800, 7200));
    EXPECT_EQ(QuickDefaults(folder.Write("bad.bmp", "?"), {}, Canvas).value().Number.Width, 4000);
}

TEST(NewNumber, EachTakesTheNextPageOfItsFamilyOrSharesOne)
{
    const QStringList files{"a.txt", "b.avi", "c.wav", "d.rtf", "e.avi"};
    NumberTable table;
    table.TextPageCount = 3;
    EXPECT_THAT(AppendAll(table, NumberAppender::Pages::OnePerNumber, files),
                testing::ElementsAre(4, 1, 0, 5, 2));
    EXPECT_THAT(AppendAll(table, NumberAppender::Pages::OnePerFamily, files),
                testing::ElementsAre(6, 3, 0, 6, 3));
    EXPECT_EQ(table.TextPageCount, 6);
    EXPECT_EQ(table.VideoPageCount, 3);
    EXPECT_EQ(table.TextPages[6].FontName, "Arial");
}

TEST(NewNumber, InheritsNothingFromWhatLayBeyondTheCount)
{
    NumberTable used;
    used.Numbers[1] = {.File = "old.avi", .Speed = 9, .EndRunLink = "7"};
    used.TextPages[1].CommandText = "Run 1";
    NumberTable clean;
    for (NumberTable *table : {&used, &clean})
        AppendAll(*table, NumberAppender::Pages::OnePerFamily, {"a.rtf"});
    EXPECT_EQ(used, clean);
}

TEST(NewNumber, KeepsWhatOtherKindsHoldOnAPageThatIsInUse)
{
    NumberTable table;
    table.Numbers[++table.NumberCount] = {.File = "1.Mcr", .Page = 1};
    table.TextPages[1].CommandText = "Run 2";
    AppendAll(table, NumberAppender::Pages::OnePerNumber, {"a.txt"});
    EXPECT_EQ(table.TextPageOf(1).CommandText, "Run 2");
    EXPECT_EQ(table.TextPageOf(2).FontName, "Arial");
}

TEST(NewNumber, IsRefusedBeyondTheLastNumberOrPage)
{
    NumberTable table;
    table.NumberCount = 499;
    table.TextPageCount = 99;
    table.VideoPageCount = 500;
    NumberAppender sharing(table, NumberAppender::Pages::OnePerFamily);
    EXPECT_FALSE(NumberRefusal(table));
    EXPECT_TRUE(sharing.PageRefusal("a.avi"));

    sharing.Append(WizardDefaults("a.hpt", {}));
    EXPECT_TRUE(NumberRefusal(table));
    EXPECT_FALSE(sharing.PageRefusal("b.hpt"));
    EXPECT_FALSE(NumberAppender(table).PageRefusal("b.txt"));
    EXPECT_EQ(NumberAppender(table).PageRefusal("b.hpt").value().Text,
              "Hypertext Do not make over 100 Page.");
}

} // namespace vantrell
