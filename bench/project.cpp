#include "core/project_format.h"
#include "support/measure.h"

using namespace vantrell;

namespace {

QByteArray ProjectFileOf(int numberCount)
{
    ProjectContents contents;
    contents.Table.NumberCount = numberCount;
    for (int n = 1; n <= numberCount; ++n)
        contents.Table.Numbers[n] = {.File = "picture.bmp", .RunLink = QString(2000, '1')};
    return FormatProject(contents);
}

} // namespace

int main()
{
    const auto readFull = [bytes = ProjectFileOf(MaxNumbers)] { ParseProject(bytes); };
    const auto readTenth = [bytes = ProjectFileOf(MaxNumbers / 10)] { ParseProject(bytes); };
    Report report;
    report.Figure("Reading a project of 500 numbers and 1 MB", BestSeconds(50, readFull) * 1000,
                  "ms");
    report.AtMost("The same, against 50 numbers", CostInUnits(readFull, readTenth, 10), 15,
                  "times");
    return report.ExitCode();
}
