#include "core/project_format.h"

#include "support/printers.h"
#include "support/project_fixtures.h"

#include <QStringEncoder>

#include <gmock/gmock.h>

namespace vantrell {
namespace {

const QByteArray Version2 = EveryKindOfNumber(2);
const QByteArray Version1 = EveryKindOfNumber(1);

TEST(ProjectFile, Version2HoldsEveryKind)
{
    const auto [table, canvasSize, encoding] = ParseProject(Version2);
    EXPECT_EQ(canvasSize, QSize(9600, 7200));
    EXPECT_EQ(encoding, Utf8);
    EXPECT_EQ(table.StartupMacro, "Run 1-3\r\nEnd");
    EXPECT_EQ(table.TextPageCount, 7);
    const std::vector<NumberRecord> numbers{
        {"/bücher/日本.txt", 1, 2, 0, 0, 1, 68, 100, 0, 0, "2,3"},
        {"clip.AVI", 3, 4, 300, 400, 1, 0, 0, 70, 2, "4", "5"},
        {"sea.bmp", 5, 6, 500, 600, 1, 114, 200, 0, 0, "1-"},
        {"shop/.dat", 7, 8, 700, 800, 2},
        {"tune.mid", 9, 10, 0, 0, 0, 0, 0, 50, 1, "9"},
        {.File = "2.5.wai", .Top = 11, .Left = 12, .RunLink = "1"},
        {"-101.cor", 13, 14},
        {"1.cac", 15, 16},
        {"Hello\r\nyou\n.msg", 17, 18, 0, 0, 3},
        {" .qus", 19, 20, 0, 0, 4},
        {"book.hpt", 21, 22, 900, 1000, 5, 7, 8},
        {"letter.rtf", 23, 24, 1100, 1200, 6},
        {"3,5.hid", 25, 26},
        {"7.Mcr", 27, 28, 0, 0, 7},
        {.File = "3.cdp", .Top = 29, .Left = 30, .Volume = 60},
        {"Nofile.del", 31, -32},
    };
    ASSERT_EQ(table.NumberCount, std::ssize(numbers));
    for (int n = 1; n <= table.NumberCount; ++n)
        EXPECT_TRUE(table.Numbers[n] == numbers[n - 1]) << n;
    EXPECT_TRUE(table.TextPages[1] == (TextPageRecord{true, false, false, true, "Arial", 12, 255}));
    EXPECT_EQ(table.TextPages[2].DbSource, "SELECT * FROM t");
    EXPECT_EQ(table.TextPages[2].DbConnect, "dBASE III");
    EXPECT_EQ(table.TextPages[3].MessageIcon, 3);
    EXPECT_EQ(table.TextPages[4].QuestionText, "Two?|2||1|2");
    EXPECT_EQ(table.TextPages[7].CommandText, "VALUE1=1\r\nRUN 2");

    EXPECT_EQ(FormatProject({table, canvasSize, encoding}).toStdString(), Version2.toStdString());
}

TEST(ProjectFile, Version1HasItsPositionsLaterAndLacksTheNewerFields)
{
    NumberTable expected = ParseProject(Version2).Table;
    expected.DeleteNumber(16);
    expected.StartupMacro = "Run 1-";
    expected.Numbers[1].File = "café.txt";
    expected.Numbers[3].Speed = expected.Numbers[11].Speed = expected.Numbers[11].Effect = 0;
    expected.Numbers[5].RunLink = expected.Numbers[6].RunLink = "";
    EXPECT_TRUE(ParseProject(Version1).Table == expected);
}

TEST(ProjectFile, IsWrittenInTheEncodingThatItWasReadInOrElseInWindows1252WhereThatWillDo)
{
    const auto project = [](const char *script) {
        return ProjectFields("Tarnwick Vantrell 98;" + QByteArray(script) + ";9600;7200;0;0;0;0;");
    };
    const std::pair<QByteArray, QString> files[] = {
        {project("Rem caf\xE9"), "Rem café"},
        {project("Rem caf\xC3\xA9"), "Rem café"},
        {"\xEF\xBB\xBF" + project("Rem caf\xC3\xA9"), "Rem café"},
        {"\xFF\xFE"
             + QStringEncoder(QStringEncoder::Utf16LE)(QString::fromUtf8(project("Rem café 中"))),
         "Rem café 中"},
        {project("Rem"), "Rem"},
    };
    for (const auto &[file, script] : files) {
        const ProjectContents read = ParseProject(file);
        EXPECT_EQ(read.Table.StartupMacro, script);
        EXPECT_EQ(FormatProject(read), file) << script;
    }

    const struct
    {
        TextEncoding Encoding;
        QString Script;
        const char *Written;
    } rows[] = {
        {Windows1252, "Rem café", "Rem caf\xE9"},
        {Windows1252, "Rem café 中", "Rem caf\xC3\xA9 \xE4\xB8\xAD"},
        // In Windows-1252 this would be read as "é".
        {Windows1252, "Rem Ã©", "Rem \xC3\x83\xC2\xA9"},
        {Utf8, "Rem café", "Rem caf\xC3\xA9"},
    };
    for (const auto &row : rows) {
        ProjectContents contents{{}, {9600, 7200}, row.Encoding};
        contents.Table.StartupMacro = row.Script;
        const QByteArray written = FormatProject(contents);
        EXPECT_EQ(written, project(row.Written)) << row.Script;
        EXPECT_EQ(ParseProject(written).Table.StartupMacro, row.Script);
    }
    EXPECT_EQ(ProjectContents().Encoding, Windows1252);
}

TEST(ProjectFile, ImpossibleValuesFailTheRead)
{
    for (const char *text : {
             "Tarnwick 98;;1;1;0;0;0;501;",
             "Tarnwick 98;;1;1;0;0;0;-1;",
             "Tarnwick 98;;1;1;501;0;0;0;",
             "Tarnwick 98;;1;1;0;0;0;1;501;0;0;1.cac;",
             "Tarnwick 98;;1;1;0;0;0;1;0;40000;0;1.cac;",
             "Tarnwick 98;;1;1;0;0;0;1;0;0;0;ab;",
             "Tarnwick 98;;1;1;0;0;0;1;0;0;0;1.cdp;;",
             "Tarnwick 98;;1;1;0;0;0;1;0;0;0;a.txt;Yes;0;0;0;;8;0;;0;0;",
             "Tarnwick 98;;1;1;0;0;0;1;0;0;0;a.avi;1;1;-1;0;0;;;",
         })
        EXPECT_THROW(ParseProject(ProjectFields(text)), Failure) << text;
    EXPECT_THROW(ParseProject(ProjectFields("tarnwick 98;;1;1;0;0;0;0;")), NotAProject);
}

TEST(ProjectFile, ACutOrDamagedFileIsRefusedOrGivesAProjectThatCanBeSaved)
{
    const auto check = [](const QByteArray &bytes) {
        std::optional<ProjectContents> contents;
        if (SkipOnFailure([&] { contents = ParseProject(bytes); })) {
            EXPECT_NO_THROW(ParseProject(FormatProject(*contents)));
        }
    };
    for (const QByteArray &whole : {Version1, Version2}) {
        for (qsizetype at = 0; at < whole.size(); ++at) {
            check(whole.first(at));
            for (const char damage : {'\0', '\x01', '9', '-', '\xFF'})
                check(QByteArray(whole).replace(at, 1, &damage, 1));
        }
    }
}

TEST(ProjectFile, WhatCouldNotBeReadBackIsNotWritten)
{
    ProjectContents contents = ParseProject(Version2);
    const auto format = [&contents] { return FormatProject(contents); };
    const auto isRefused = [](const char *where) {
        return testing::ThrowsMessage<Failure>(testing::StartsWith(where));
    };

    contents.Table.Numbers[2].File = "a";
    contents.Table.StartupMacro = QString(32763, 'x');
    EXPECT_EQ(ParseProject(format()).Table.Numbers[2].File, "Nofile.del");

    contents.Table.TextPages[7].CommandText = "RUN\x01";
    EXPECT_THAT(format, isRefused("Number 14 "));
    contents.Table.StartupMacro += 'x';
    EXPECT_THAT(format, isRefused("The script "));
}

} // namespace
} // namespace vantrell
