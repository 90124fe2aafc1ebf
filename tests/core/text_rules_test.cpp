#include "core/file_kind.h"
#include "core/number_text.h"
#include "core/pseudo_files.h"
#include "core/text_functions.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(FileKinds, ComeFromWholeEndingsInAnyLetterCase)
{
    using enum FileKind;
    const std::pair<QString, FileKind> rows[] = {
        {"C:\\A.BMP", Image}, {"a.psd", Image},    {"a.cur", Image},        {"a.AVI", Video},
        {"12.Mcr", Command},  {" .qus", Question}, {"-111.cor", BackColor}, {"a.wav", Music},
        {"a.sdc", Unknown},   {"a.dcu", Unknown},  {"Nofile.del", Unknown}, {"", Unknown},
        {"av", Unknown},      {"a.i m", Unknown},
    };
    for (const auto &[name, kind] : rows)
        EXPECT_EQ(FileKindOf(name), kind) << name;
    EXPECT_EQ(ExtensionsOf(Image).size(), 27);
}

TEST(Numbers, AreReadFromTheStartOfAText)
{
    const std::pair<QString, double> rows[] = {
        {"12abc", 12}, {" 1\t5", 15}, {"-.5x", -0.5}, {"2.5.wai", 2.5}, {"1e3", 1000},
        {"5END", 5},   {"3-5", 3},    {"&HFF", 255},  {"&o17", 15},     {"abc", 0},
        {"", 0},       {"7.", 7},     {"1\r2", 1},    {"+4", 4},        {"-", 0},
    };
    for (const auto &[text, value] : rows)
        EXPECT_EQ(NumericValue(text), value) << text;
    EXPECT_EQ(StrictNumericValue(u" -12 "), -12);
    EXPECT_FALSE(StrictNumericValue(u"12abc"));
    EXPECT_FALSE(StrictNumericValue(u""));
}

TEST(Numbers, RoundToTheEvenNeighbourWithin16Bits)
{
    EXPECT_EQ(ToInt16(12.5), 12);
    EXPECT_EQ(ToInt16(13.5), 14);
    EXPECT_EQ(ToInt16(-32768.5), -32768);
    EXPECT_FALSE(ToInt16(32767.5));
    EXPECT_EQ(ClampToInt16(NumericValue(u"1e999")), 32767);
    EXPECT_EQ(NumberText(-0.0), "0");
    EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
}

TEST(FileTitles, AreLowerCaseWithACapital)
{
    EXPECT_EQ(FileTitleOf("C:\\MEDIA\\Intro.AVI"), "Intro.avi");
    EXPECT_EQ(FileTitleOf("/media/éTÉ.avi"), "Été.avi");
    EXPECT_EQ(FileTitleOf("C:\\MEDIA\\"), "");
}

TEST(ReplaceAll, ResumesInsideTheReplacementAndAlwaysEnds)
{
    const std::array<QString, 4> rows[] = {
        {"ValUE1+value1", "VALUE1", "7", "7+7"},
        {"aaa", "aa", "a", "aa"},
        {"abb", "ab", "aa", "aaa"},
        {"a  b   c", " ", "", "abc"},
        {"a\r\n\r\n\r\nb", "\r\n\r\n", "\r\n \r\n", "a\r\n \r\n \r\nb"},
        {"aba", "a", "xa", "xabxa"},
        {"abc", "", "x", "abc"},
    };
    for (auto [text, find, replacement, expected] : rows) {
        ReplaceAll(text, find, replacement);
        EXPECT_EQ(text, expected);
    }
}

TEST(PseudoFiles, CarryTheirParameters)
{
    EXPECT_EQ(FadeFlagsOf("-101.cor"), (FadeFlags{true, false, true}));
    EXPECT_FALSE(FadeFlagsOf("1111.cor").Any());
    EXPECT_EQ(FadeFileOf({.Blue = true}), "-001.cor");
    EXPECT_EQ(LinkedPathOf("/my.data/shop.mdb.DAT"), "/my.data/shop.mdb");
    EXPECT_FALSE(LinkedPathOf("5.wai"));
    EXPECT_EQ(QuestionRecord::FromText("a|b||1|2|3").IfFalse, "2|3");
    EXPECT_EQ(QuestionRecord::FromText("a").ToText(), "a||||");
}

} // namespace
} // namespace vantrell
