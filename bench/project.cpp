#include "core/project_format.h"
#include "support/measure.h"

using namespace vantrell;

namespace {

double SecondsToRead(int numberCount)
{
    ProjectContents contents;
    contents.Table.NumberCount = numberCount;
    for (int n = 1; n <= numberCount; ++n)
        contents.Table.Numbers[n] = {.File = "picture.bmp", .RunLink = QString(2000, '1')};
    const QByteArray bytes = FormatProject(contents);
    return BestSeconds(50, [&] { ParseProject(bytes); });
}

} // namespace

int main()
{
    Report report;
    const double full = SecondsToRead(MaxNumbers);
    report.Figure("Reading a project of 500 numbers and 1 MB", full * 1000, "ms");
    report.AtMost("The same, against 50 numbers", full / SecondsToRead(MaxNumbers / 10), 15,
                  "times");
    return report.ExitCode();
}
