#include "end_to_end/monkey/playground.h"

#include "core/project_format.h"
#include "platform/desktop/files.h"
#include "support/samples.h"
#include "support/table_fixtures.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>

namespace vantrell {

namespace {

struct Row
{
    const char *File;
    const char *RunLink = "";
};

// Clicks and the ends of clips start lists that hide, replace and run one another.
// clang-format off
constexpr Row Rows[] = {
    {"-011.cor"}, {"noon.jpg", "3-6"}, {"title.txt", "HIDE 3,2"}, {"lanterns.avi", "4,9"},
    {"contents.hpt"}, {"story.rtf"}, {"tarns.xls.dat"}, {"chime.wav", "2"}, {"0.1.wai", "3"},
    {"dot.bmp", "1-"}, {"harp.mid"}, {"2-5.hid"}, {"night.jpg", "tour.shw"}, {"9.Mcr"},
    {"Hello.msg"}, {" .qus"}, {"1.cac"}, {"gone.bmp"}, {"1.cdp"}, {"Nofile.del"}, {"0.hid"},
    {"dusk.jpg", "END"}};
// clang-format on

TextPageRecord PageForEveryKind()
{
    return {.FontName = "Arial",
            .FontSize = 14,
            .ForeColor = 0xFFFF,
            .MessageIcon = 1,
            .QuestionText = "Seven?|7|It is 7|2|16",
            .DbSource = "tarns",
            .DbConnect = "Excel 4.0;",
            .CommandText = "Value1 = Value1 + 1\r\nFront 2\r\nIf Value1 > 2 Then Hide 4\r\n"};
}

NumberTable EveryKind()
{
    NumberTable table;
    table.StartupMacro =
        "StartLoop 3\r\nRun 1-11,13\r\nDelay 1\r\nRun 12,14\r\nEndLoop\r\nRun 15-\r\n";
    for (const Row &row : Rows) {
        const int place = table.NumberCount++;
        NumberRecord &number = table.Numbers[table.NumberCount];
        number = {.File = row.File, .Volume = 50, .RunLink = row.RunLink, .EndRunLink = "10"};
        number.SetRectangle({place % 4 * 2200, place / 4 % 4 * 1700, 2400, 1800});
        const PageFamily family = KindInfoOf(number.File).Family;
        if (family != PageFamily::None)
            number.Page = ++table.PageCount(family);
        if (family == PageFamily::Text)
            table.TextPages[number.Page] = PageForEveryKind();
    }
    return table;
}

} // namespace

QString TourFolder()
{
    return SourcePath("examples/tour/");
}

void LayOutPlayground(const QString &folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + "empty");
    for (const QString &name : QDir(TourFolder()).entryList(QDir::Files))
        WriteFile(folder + name, ReadFile(TourFolder() + name));
    WriteFile(folder + "all.shw", FormatProject({EveryKind(), {9600, 7200}}));
    WriteFile(folder + "people.dbf", DbaseTable({{"NAME"}}, {{"Ann"}, {"Bob"}}));

    QImage dot(8, 8, QImage::Format_RGB32);
    dot.fill(Qt::green);
    dot.save(folder + "dot.bmp");
    auto *clipboard = new QMimeData;
    clipboard->setText("Run 2\nHide 2");
    clipboard->setImageData(dot);
    QApplication::clipboard()->setMimeData(clipboard);
}

} // namespace vantrell
