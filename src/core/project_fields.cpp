#include "core/project_fields.h"

#include "core/number_text.h"

#include <algorithm>

namespace vantrell {

namespace {

// In twips: the largest window that X11 can make.
constexpr double LargestCanvas = 32767.0 * 15;

void WalkLength(FieldWalker &walker, int &twips)
{
    double length = twips;
    walker.Real(length);
    twips = int(RoundHalfEven(std::clamp(length, 0.0, LargestCanvas)));
}

void WalkHeader(FieldWalker &walker, ProjectContents &contents)
{
    NumberTable &table = contents.Table;
    walker.BeginNumber(0);
    walker.Text(table.StartupMacro);
    WalkLength(walker, contents.CanvasSize.rwidth());
    WalkLength(walker, contents.CanvasSize.rheight());
    walker.Count(table.TextPageCount, MaxPages);
    walker.Count(table.ImagePageCount, MaxPages);
    walker.Count(table.VideoPageCount, MaxPages);
    walker.Count(table.NumberCount, MaxNumbers);
}

void WalkPage(FieldWalker &walker, NumberRecord &number, int version)
{
    int unusedFlag = 0;
    if (version == 1)
        walker.Integer(unusedFlag);
    walker.Count(number.Page, MaxPages);
}

void WalkPosition(FieldWalker &walker, NumberRecord &number)
{
    walker.Integer(number.Top);
    walker.Integer(number.Left);
}

void WalkFont(FieldWalker &walker, TextPageRecord &page)
{
    walker.Flag(page.Italic);
    walker.Flag(page.Bold);
    walker.Flag(page.Strikethru);
    walker.Flag(page.Underline);
    walker.Text(page.FontName);
    walker.Integer(page.FontSize);
    walker.Real(page.ForeColor);
}

void WalkMessageIcon(FieldWalker &walker, TextPageRecord &page)
{
    // The file holds it as a text, so nothing that stands there may fail a read.
    double icon = page.MessageIcon;
    walker.Real(icon);
    page.MessageIcon = ClampToInt16(icon);
}

void WalkPlayback(FieldWalker &walker, NumberRecord &number)
{
    walker.StrictInteger(number.PlayMode);
    walker.StrictInteger(number.Volume);
}

void WalkTransition(FieldWalker &walker, NumberRecord &number)
{
    walker.Integer(number.Effect);
    walker.Integer(number.Speed);
}

void WalkRectangle(FieldWalker &walker, NumberRecord &number, int version)
{
    const FileKind kind = number.Kind();
    if (HasRectangle(kind)) {
        walker.Integer(number.Height);
        walker.Integer(number.Width);
    }
    if (version == 1 && (HasRectangle(kind) || kind == FileKind::WaitClick))
        WalkPosition(walker, number);
}

void WalkSettings(FieldWalker &walker, NumberRecord &number, TextPageRecord &page, int version)
{
    switch (number.Kind()) {
    case FileKind::Text:
        WalkFont(walker, page);
        walker.Text(number.RunLink);
        WalkTransition(walker, number);
        break;
    case FileKind::Video:
        walker.Count(number.Page, MaxPages);
        WalkPlayback(walker, number);
        walker.Text(number.RunLink);
        walker.Text(number.EndRunLink);
        break;
    case FileKind::Image:
        walker.Integer(number.Effect);
        walker.Text(number.RunLink);
        if (version == 2)
            walker.Integer(number.Speed);
        break;
    case FileKind::Database:
        walker.Text(page.DbSource);
        walker.Text(page.DbConnect);
        break;
    case FileKind::Music:
        WalkPlayback(walker, number);
        [[fallthrough]];
    case FileKind::TimeDelay:
        if (version == 2)
            walker.Text(number.RunLink);
        break;
    case FileKind::Information:
        WalkMessageIcon(walker, page);
        break;
    case FileKind::Question:
        walker.Text(page.QuestionText);
        break;
    case FileKind::Hypertext:
        if (version == 2)
            WalkTransition(walker, number);
        break;
    case FileKind::Command:
        walker.Text(page.CommandText);
        break;
    case FileKind::CdPlay:
        walker.StrictInteger(number.Volume);
        break;
    default:
        break;
    }
}

} // namespace

void WalkProject(FieldWalker &walker, ProjectContents &contents, int version)
{
    NumberTable &table = contents.Table;
    const auto forEachNumber = [&](const std::function<void(NumberRecord &)> &walk) {
        for (int n = 1; n <= table.NumberCount; ++n) {
            walker.BeginNumber(n);
            walk(table.Numbers[n]);
        }
    };

    WalkHeader(walker, contents);
    forEachNumber([&](NumberRecord &number) { WalkPage(walker, number, version); });
    forEachNumber([&](NumberRecord &number) { WalkPosition(walker, number); });
    forEachNumber([&](NumberRecord &number) {
        walker.File(number.File);
        WalkRectangle(walker, number, version);
        WalkSettings(walker, number, table.TextPages[number.Page], version);
    });
}

} // namespace vantrell
