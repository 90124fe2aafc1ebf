#include "platform/desktop/files.h"
#include "support/pipes.h"
#include "table_testing.h"

#include <QDir>
#include <QFile>

namespace vantrell {
namespace {

class DatabaseTest : public testing::Test
{
protected:
    DatabaseTest()
    {
        m_folder.Write("Data/PEOPLE.DBF", m_people);
        m_folder.Write("Data/broken.dbf", "not a table");
        m_folder.Write("Data/notes.txt");
    }

    const QByteArray m_people = DbaseTable({{"NAME"}, {"AGE", 'N', 3}}, {{"Ann", "31"}, {"Bo"}});
    ScratchFolder m_folder;
    const Database m_database{m_folder.Path("DATA\\"), "dBASE III;"};
};

TEST_F(DatabaseTest, FindsTheFolderAndItsTablesHoweverTheyAreSpelled)
{
    EXPECT_THAT(ListTables(m_database), testing::ElementsAre("broken", "PEOPLE"));
    for (const char *source : {"people", " [People] ", "people.dbf", "select * from people.dbf"})
        EXPECT_EQ(Shown(m_database, source), "NAME|AGE\nAnn|31\nBo|") << source;
    EXPECT_EQ(Shown(m_database, ""), "");
}

TEST_F(DatabaseTest, HasNoTableThatIsAPipeOrADevice)
{
    const Pipe pipe(m_folder.Path("pipe"));
    QFile::link(m_folder.Path("pipe"), m_folder.Path("Data/piped.dbf"));
    QFile::link("/dev/zero", m_folder.Path("Data/zero.dbf"));
    EXPECT_THAT(ListTables(m_database), testing::ElementsAre("broken", "PEOPLE"));
}

TEST_F(DatabaseTest, SaysWhichColumnsHoldNumbers)
{
    const Table table = ReadTable(m_database, "people");
    EXPECT_FALSE(table.Columns[0].IsNumeric);
    EXPECT_TRUE(table.Columns[1].IsNumeric);
}

TEST_F(DatabaseTest, FailsWithAReason)
{
    const QString file = m_folder.Path("Data/broken.dbf");
    EXPECT_THAT(Shown({m_folder.Path("gone.mdb"), ""}, "x"), FailsWith("not found"));
    EXPECT_THAT(Shown(m_database, "nobody"), FailsWith("no table \"nobody\""));
    EXPECT_THAT(Shown(m_database, "broken"), FailsWith("damaged"));
    EXPECT_THAT(Shown({file, ""}, ""), FailsWith("damaged"));
    EXPECT_THAT(Shown({file, "Excel 97;"}, ""), FailsWith("damaged"));
    EXPECT_THAT(Shown({file, "dBASE IV;"}, ""), FailsWith("folder"));
    EXPECT_THAT(Shown({file, "btrieve"}, ""), FailsWith("\"btrieve\" cannot be read"));
}

TEST_F(DatabaseTest, NoSourceChangesOrMakesAFile)
{
    const QString target = "'" + m_folder.Path("Data/made") + "'";
    for (const QString &source :
         {QString("DELETE FROM people"), QString("SELECT * INTO copy FROM people"),
          "VACUUM INTO " + target, "SELECT 1; ATTACH " + target + " AS made",
          "SELECT load_extension(" + target + ")", QString("SELECT * FROM sqlite_master")})
        EXPECT_THAT(Shown(m_database, source), FailsWith("")) << source;
    EXPECT_EQ(QDir(m_folder.Path("Data")).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(ReadFile(m_folder.Path("Data/PEOPLE.DBF")), m_people);
}

TEST(TableAnswerTest, AForgedAnswerIsRefused)
{
    const char *const forgeries[] = {
        "",
        "ffff",                                     // columns that do not follow
        "0100 feffff7f",                            // a text of two gigabytes
        "0200 ffffffff00 ffffffff00 02000000 4100", // half a row
    };
    for (const char *forgery : forgeries)
        EXPECT_THROW(ParseTableAnswer(Hex(forgery)), Failure) << forgery;
    EXPECT_TRUE(ParseTableAnswer(Hex("0000 ffffffff")).Rows.isEmpty());
}

} // namespace
} // namespace vantrell
