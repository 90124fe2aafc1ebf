#include "table_testing.h"

namespace vantrell {
namespace {

std::string ShownDbase(const QByteArray &table, const QString &memoName = "other.txt",
                       const QByteArray &memos = {})
{
    const ScratchFolder folder;
    folder.Write("t.dbf", table);
    folder.Write(memoName, memos);
    return Shown({folder.Path(), "FoxPro 2.6;"}, "t");
}

TEST(DbaseTest, ReadsEachTypeAndSkipsDeletedRecords)
{
    QByteArray table =
        DbaseTable({{"TEXT", 'C', 300}, {"PRICE", 'N', 12}, {"BORN", 'D', 8}, {"OK", 'L', 1}},
                   {{" Ann", " -1234567.50", "18991231", "y"},
                    {"gone"},
                    {"Bo", "************", "00000000", "F"},
                    {"", "", "", "?"}});
    table.replace(" gone", "*gone");
    EXPECT_EQ(ShownDbase(table),
              "TEXT|PRICE|BORN|OK\n Ann|-1234567.5|1899-12-31|True\nBo|||False\n|||");
}

TEST(DbaseTest, ReadsTheBinaryTypesAndNullsOfVisualFoxPro)
{
    const QByteArrayList row{
        LittleEndian<qint32>(-7), LittleEndian<qint64>(123456), LittleEndian(0.25),
        LittleEndian<qint32>(2451545) + LittleEndian<qint32>(43199999), "ab?\x02"};
    QByteArray table = DbaseTable({{"I", 'I', 4},
                                   {"Y", 'Y', 8},
                                   {"B", 'B', 8},
                                   {"T", 'T', 8},
                                   {"V", 'V', 4},
                                   {"_NullFlags", '0', 1}},
                                  {row + QByteArrayList{"\x02"}, row + QByteArrayList{"\x03"}});
    table = Patched(Patched(table, 0, "\x32"), 32 + 18, "\x02");
    EXPECT_EQ(ShownDbase(table), "I|Y|B|T|V\n"
                                 "-7|12.3456|0.25|2000-01-01 12:00:00|ab\n"
                                 "|12.3456|0.25|2000-01-01 12:00:00|ab");
}

TEST(DbaseTest, ReadsTheThreeKindsOfMemoFile)
{
    const QByteArray table = DbaseTable({{"NOTE", 'M', 10}}, {{"         1"}, {""}});
    const QByteArray header(512, '\0');
    EXPECT_EQ(ShownDbase(Patched(table, 0, "\x83"), "T.DBT", header + "one \x8D\nline\x1A\x1Aold"),
              "NOTE\none line\n");
    EXPECT_EQ(
        ShownDbase(Patched(table, 0, "\x8B"), "t.dbt",
                   Patched(header + header, 20, Hex("0004")) + Hex("ffff0800 0b000000") + "twoold"),
        "NOTE\ntwo\n");
    EXPECT_EQ(ShownDbase(Patched(table, 0, "\xF5"), "t.FPT",
                         Patched(header, 6, Hex("0200")) + Hex("00000001 00000005") + "threeold"),
              "NOTE\nthree\n");
    EXPECT_THAT(ShownDbase(Patched(table, 0, "\x83")), FailsWith("memo file is missing"));
}

TEST(DbaseTest, FollowsTheCodePageOrGuessesIt)
{
    const struct
    {
        const char *Driver;
        QByteArray Stored;
        std::string Text;
    } cases[] = {
        {"c9", "\xCC\xE8\xF0", "Мир"},
        {"65", "\x8C\xA8\xE0", "Мир"},
        {"64",
         "\x9D\xA2"
         "d\xAB",
         "Łódź"},
        {"01", "5\x9B", "5¢"},
        {"7b", "\x93\x8C\x8B\x9E", "東京"},
        {"04", "Caf\x8E", "Café"},
        {"00", "M\x81ller", "Müller"},
        {"00", "M\xFCller\x92s", "Müller’s"},
        {"00", "Müller", "Müller"},
        {"00", "\x93so\x94\x85", "“so”…"},
    };
    for (const auto &[driver, stored, text] : cases)
        EXPECT_EQ(ShownDbase(Patched(DbaseTable({{"A"}}, {{stored}}), 29, Hex(driver))),
                  "A\n" + text);
}

TEST(DbaseTest, RefusesADamagedOrEncryptedTable)
{
    const QByteArray table = DbaseTable({{"A"}}, {{"one"}, {"two"}});
    EXPECT_THAT(ShownDbase(table.chopped(5)), FailsWith("damaged"));
    EXPECT_THAT(ShownDbase(Patched(table, 10, Hex("0000"))), FailsWith("damaged"));
    EXPECT_THAT(ShownDbase(Patched(table, 15, Hex("01"))), FailsWith("password"));
}

} // namespace
} // namespace vantrell
