#include "core/number_table.h"
#include "platform/pictures/picture_loader.h"
#include "support/measure.h"
#include "support/scratch_folder.h"
#include "wizards/number_defaults.h"

#include <QApplication>
#include <QRandomGenerator>

using namespace vantrell;

namespace {

QString MakePhotograph(const ScratchFolder &folder)
{
    QImage photograph(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator().fillRange(reinterpret_cast<quint32 *>(photograph.bits()),
                                 photograph.sizeInBytes() / 4);
    photograph.save(folder.Path("photograph.jpg"));
    return folder.Path("photograph.jpg");
}

} // namespace

int main(int argc, char *argv[])
{
    RunWithoutDisplay();
    const QApplication application(argc, argv);
    const ScratchFolder folder;
    const QString path = MakePhotograph(folder);

    const double numbering = BestSeconds(3, [&] {
        for (int number = 1; number <= MaxNumbers; ++number)
            QuickDefaults(path, {}, {9600, 7200});
    });
    const double loading = BestSeconds(3, [&] { LoadPicture(path); });

    Report report;
    report.Figure("Sizing 500 numbers for photographs of 12 megapixels", 1000 * numbering, "ms");
    report.AtMost("The same, against loading one of them", numbering / loading, 5, "times");
    return report.ExitCode();
}
