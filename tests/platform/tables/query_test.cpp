#include "decoder/refusal.h"
#include "decoder/tables/sql/query.h"

#include <gmock/gmock.h>

#include <string>

namespace vantrell::decoder {
namespace {

using namespace Qt::StringLiterals;

RecordSet People()
{
    return {{"Id", "Name", "Home Town", "Born", "Member"},
            {{1.0, u"bob"_s, u"Köln"_s, MomentOn({1970, 2, 1}), true},
             {2.0, u"Émile"_s, u"PARIS"_s, MomentOn({1899, 1, 2}), false},
             {3.0, u"Zoe"_s, u"KÖLN"_s, MomentOn({2001, 12, 31}), true},
             {4.0, u"Bea"_s}}};
}

RecordSet Orders()
{
    return {{"Who", "Price", "Price"}, {{1.0, 28.95, 1.0}, {1.0, 0.05, 2.0}, {3.0, 7.0, 3.0}}};
}

RecordSet Towns()
{
    RecordSet towns{{"Town", "Code"}, {{u"köln"_s, u"1"_s}, {u"paris"_s, u"2"_s}}};
    // Enough of them for SQLite to build an index.
    towns.Records.resize(200, {u"nowhere"_s});
    return towns;
}

RecordSet Ask(const QString &statement)
{
    const auto unused = []() -> RecordSet { throw Refusal("Read without need."); };
    return RunQuery({{"Unused", unused}, {"People", People}, {"Orders", Orders}, {"Towns", Towns}},
                    statement);
}

// Cells are joined by "|" and records by " / ".
std::string Result(const QString &statement)
{
    try {
        QStringList records;
        for (const Record &record : Ask(statement).Records) {
            QStringList cells;
            for (const Value &value : record)
                cells.append(ToText(value));
            records.append(cells.join('|'));
        }
        return records.join(" / ").toStdString();
    } catch (const Refusal &refusal) {
        return std::string("refused: ") + refusal.what();
    }
}

using Cases = std::initializer_list<std::pair<const char *, const char *>>;

void ExpectResults(const QString &start, Cases cases)
{
    for (const auto &[rest, result] : cases)
        EXPECT_EQ(Result(start + rest), result) << rest;
}

TEST(QueryTest, Calculates)
{
    ExpectResults(
        "SELECT ",
        {
            {"7 / 2, 7 \\ 2, 7 Mod 4, -2 ^ 2, 1 + 2 * 3, 1--1", "3.5|3|3|-4|7|2"},
            {R"("a" & 1 + 2 & Null & 'it''s', "say ""x""", "a" + "b", "1" + 2)",
             R"(a3it's|say "x"|ab|3)"},
            {"1234567890123456, 0.1 + 0.2, -0", "1234567890123456|0.3|0"},
            {"1 + Null, Null & Null, 1 = 1, Not 1 = 1, (1 < 2 And 2 < 3) + 0", "||True|False|-1"},
            {"#2/1/98#, #13/2/1998#, #1998-02-01 1:05 PM#, #1 Feb 05#, #12:30 am#",
             "1998-02-01|1998-02-13|1998-02-01 13:05:00|2005-02-01|00:30:00"},
            {"#2/28/1998# + 1, #3/1/1998# - #2/1/1998#, Year(#Mar 4, 1850#)", "1998-03-01|28|1850"},
            {"UCase('äb'), Left$('abc', 2), Mid('abcd', 2, 2), InStr('abc', 'C'), Len(Null)",
             "ÄB|ab|bc|3|"},
            {"IIf(1 > 2, 1 / 0, 'no'), Round(2.5), Int(-1.5)", "no|2|-2"},
        });
}

TEST(QueryTest, Filters)
{
    ExpectResults("SELECT Id FROM people WHERE ",
                  {
                      {"[home town] = \"köln\"", "1 / 3"},
                      {"Name LIKE 'B*'", "1 / 4"},
                      {"Name Like '?o?' And Not Name Like '[a-c]*'", "3"},
                      {"Name NOT LIKE '*[!e]'", "2 / 3"},
                      {"Name LIKE 'b%' OR Name LIKE 'b_b' OR Id & '*' LIKE '#[*]?'", ""},
                      {"Name > 'c' AND Name < 'F'", "2"},
                      {"Born < #1/1/1900# OR Born = '12/31/2001'", "2 / 3"},
                      {"Born BETWEEN #1/1/2002# AND #2/1/1970#", "1 / 3"},
                      {"Member", "1 / 3"},
                      {"Member = -1 AND Member = True AND people!Id <> '1'", "3"},
                      {"Born IS NULL", "4"},
                      {"Name IN ('BOB', 'zoe')", "1 / 3"},
                      {"[Home Town] NOT IN ('Paris')", "1 / 3"},
                      {"Id NOT IN (SELECT Who FROM Orders)", "2 / 4"},
                      {"[Home Town] IN (SELECT Town FROM Towns)", "1 / 2 / 3"},
                      {"EXISTS (SELECT * FROM Orders WHERE Who = Id AND Price = 28.95)", "1"},
                      {"Id > (SELECT Avg(Id) FROM People);", "3 / 4"},
                  });
}

TEST(QueryTest, JoinsGroupsAndSorts)
{
    ExpectResults(
        "SELECT ",
        {
            {"Name FROM People ORDER BY Name", "Bea / bob / Émile / Zoe"},
            {"TOP 2 Name & '' AS N, Born FROM People ORDER BY 2 DESC, N",
             "Zoe|2001-12-31 / bob|1970-02-01"},
            {"TOP 34 PERCENT Name FROM People WHERE Id > 1 ORDER BY Name", "Bea / Émile"},
            {"DISTINCT [Home Town] & '' AS T FROM People ORDER BY T", " / Köln / PARIS"},
            {"Min(Born), Max(Name), Count(Born), Count(*), Sum(Member) FROM People",
             "1899-01-02|Zoe|3|4|-2"},
            {"Count(*) FROM People GROUP BY [Home Town] HAVING Count(*) > 1", "2"},
            {"Year(Born) + 1 FROM People WHERE Member GROUP BY Year(People.Born)", "1971 / 2002"},
            {"p.Name, Sum(Price) AS Total FROM People p LEFT JOIN Orders AS o ON p.Id = o.Who "
             "GROUP BY p.Name ORDER BY Total DESC, Name",
             "bob|29 / Zoe|7 / Bea| / Émile|"},
            {"Id, Code FROM People INNER JOIN Towns ON [Home Town] = Town ORDER BY Id",
             "1|1 / 2|2 / 3|1"},
            {"Id FROM People, Towns WHERE People.Id = Towns.Code ORDER BY Id", "1 / 2"},
            {"Orders.Price2 FROM Towns INNER JOIN (Orders RIGHT JOIN People ON Who = Id) "
             "ON Towns.Town = People.[Home Town] ORDER BY 1",
             " / 1 / 2 / 3"},
            {"DISTINCTROW People.Name FROM People INNER JOIN Orders ON Id = Who", "bob / Zoe"},
            {"q.* FROM (SELECT Who FROM Orders UNION SELECT Id FROM People) AS q ORDER BY Who DESC",
             "4 / 3 / 2 / 1"},
            {"Who FROM Orders UNION ALL SELECT 2 ORDER BY 1", "1 / 1 / 2 / 3"},
            {"Sum(0.1) FROM Towns a, Towns b", "4000"},
        });
}

TEST(QueryTest, NamesItsColumns)
{
    EXPECT_EQ(Ask("SELECT name, People.[Home Town], Id + 1, Id AS [a`b] FROM People").Columns,
              QStringList({"Name", "Home Town", "Expr3", "a`b"}));
}

TEST(QueryTest, RefusesRatherThanAnswerWrongly)
{
    const Cases cases = {
        {"[Nmae] FROM People", "no such column: Nmae"},
        {"Name, Count(*) FROM People", "Name must be in GROUP BY"},
        {"* FROM People GROUP BY Name", "cannot select *"},
        {"DISTINCT Name FROM People ORDER BY Id", "Id must be selected"},
        {"Id FROM People WHERE Name = 5", "do not go together"},
        {"Sum(Name) FROM People", "do not go together"},
        {"Id FROM People WHERE Born LIKE '*/1970'", "do not go together"},
        {"DISTINCTROW q.Who FROM People, (SELECT * FROM Orders) q", "needs a simple join"},
        {"(SELECT Id FROM People)", "several records"},
        {"' ' + 1", "do not go together"},
        {"#2/30/1998#", "is not a date"},
        {"1 / 0", "divides by zero"},
        {"Format(Id, '00') FROM People", "no function format"},
        {"Id Name FROM People", "at \"Name\""},
        {"oid FROM People", "no such column: oid"},
        {"* FROM People FULL JOIN Orders ON Id = Who", "at \"FULL\""},
        {"'open", "at \"'\""},
        {"Id FROM People WHERE", "ends too early"},
        {"* FROM Towns a, Towns b, Towns c", "too large"},
    };
    for (const auto &[rest, reason] : cases)
        EXPECT_THAT(Result(u"SELECT "_s + rest), testing::HasSubstr(reason)) << rest;
    EXPECT_THAT(Result("SELECT " + QString(100'000, '(')), testing::HasSubstr("too complex"));
}

} // namespace
} // namespace vantrell::decoder
