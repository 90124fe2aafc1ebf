#include "table_testing.h"

namespace vantrell {
namespace {

constexpr int BlockSize = 1024;

std::string ShownParadox(const QByteArray &table, const QByteArray &memos = {})
{
    const ScratchFolder folder;
    folder.Write("T.DB", table);
    folder.Write("t.mb", memos);
    return Shown({folder.Path(), "Paradox 5.x;"}, "t");
}

TEST(ParadoxTest, ReadsEachTypeInTheOrderOfTheChain)
{
    const QByteArray table =
        ParadoxTable(Hex("0103 0302 0404 0508 0901 0204 1404 1702"),
                     {Hex("9b6c00 8005 80010000 bff8000000000000 81 800b2408 82932e00"
                          "c2 00000000000000000000000000012345"),
                      Hex("610000 7fff 7ffffffe 4007ffffffffffff 80 00000000 00000000"
                          "42 fffffffffffffffffffffffffffffeaf"),
                      QByteArray(43, '\0')});
    EXPECT_EQ(ShownParadox(table), "A|B|C|D|E|F|G|H\n"
                                   "øl|5|65536|1.5|True|2000-01-01|12:00:00|123.45\n"
                                   "a|-1|-2|-1.5|False|||-1.5\n"
                                   "|||||||");
}

TEST(ParadoxTest, FindsAMemoInItsRecordInASharedBlockOrInItsOwn)
{
    const QByteArray table = ParadoxTable(Hex("0c0c"), {"hi" + Hex("00000000 02000000 0000"),
                                                        "sh" + Hex("3f100000 06000000 0100"),
                                                        "ow" + Hex("ff200000 03000000 0100")});
    QByteArray memos(3 * 4096, '\0');
    memos = Patched(memos, 0x1000 + 12 + 5 * 0x3F, "\x15");
    memos = Patched(Patched(memos, 0x1150, "shared"), 0x2009, "own");
    EXPECT_EQ(ShownParadox(table, memos), "A\nhi\nshared\nown");
    EXPECT_THAT(ShownParadox(table), FailsWith("memo file is missing"));
}

TEST(ParadoxTest, RefusesADamagedOrEncryptedTable)
{
    const QByteArray table = ParadoxTable(Hex("0101"), {"a", "b"});
    const QByteArray circle = Patched(table, BlockSize, Hex("0200"));
    EXPECT_THAT(ShownParadox(circle), FailsWith("damaged, or"));
    EXPECT_THAT(ShownParadox(table.chopped(BlockSize)), FailsWith("damaged, or"));
    EXPECT_THAT(ShownParadox(Patched(table, 0x5C, "key!")), FailsWith("password"));
}

} // namespace
} // namespace vantrell
