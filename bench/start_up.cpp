#include "core/project_format.h"
#include "platform/desktop/paths.h"
#include "platform/desktop/twips.h"
#include "support/measure.h"
#include "support/virtual_desktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace vantrell;

namespace {

constexpr int Runs = 21;
// Against a bare window that shows a line of text: before its first picture, any Qt program with
// text reads the font configuration and lists the installed fonts, which costs more the more fonts
// there are. Before its first picture the program also shows its banner, the canvas and the main
// window, which take time but little memory.
constexpr double TimeLimit = 1.6;
constexpr double MemoryLimit = 1.2;
constexpr auto LineOfText = "A line of text";
constexpr QSize ScreenSize(1024, 768);
constexpr QSize PictureSize(640, 480);
constexpr QRgb PictureColor = 0x12ab34;
constexpr int AtOnce = 51; // the effect without a transition

// Looks at the screen as the user does, so that neither program has to report anything.
class Screen
{
public:
    explicit Screen(const QString &display)
        : m_connection(xcb_connect(qPrintable(display), nullptr), &xcb_disconnect)
    {
        if (xcb_connection_has_error(m_connection.get()))
            qFatal("Cannot open the display.");
    }

    void AwaitPicture(bool shown) const
    {
        const QPoint middle = QRect({}, ScreenSize).center();
        const QDeadlineTimer deadline(std::chrono::minutes(1));
        while ((ColorAt(middle) == PictureColor) != shown) {
            if (deadline.hasExpired())
                qFatal("The picture did not %s.", shown ? "appear" : "go away");
            QThread::usleep(500);
        }
    }

private:
    QRgb ColorAt(QPoint point) const
    {
        xcb_connection_t *server = m_connection.get();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
        const auto request = xcb_get_image(server, XCB_IMAGE_FORMAT_Z_PIXMAP, root, point.x(),
                                           point.y(), 1, 1, RGB_MASK);
        xcb_get_image_reply_t *reply = xcb_get_image_reply(server, request, nullptr);
        QRgb color = 0;
        if (reply)
            std::memcpy(&color, xcb_get_image_data(reply), sizeof color);
        std::free(reply);
        return color;
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
};

// What it took until the picture was on the screen.
struct Cost
{
    double Milliseconds;
    double ProcessorMilliseconds;
    double MiB;
};

Cost CostOfStart(const VirtualDesktop &desktop, const QString &program,
                 const QStringList &arguments)
{
    const Screen screen(desktop.Environment().value("DISPLAY"));
    screen.AwaitPicture(false);
    ChildProcess process;
    process.setProcessEnvironment(desktop.Environment());
    QElapsedTimer timer;
    timer.start();
    process.start(ProgramFolder() + program, arguments);
    screen.AwaitPicture(true);
    return {double(timer.nsecsElapsed()) / 1e6, 1000 * ProcessorSeconds(process.processId()),
            ResidentKiB(process.processId()) / 1024};
}

double Median(QList<Cost> costs, double Cost::*figure)
{
    std::sort(costs.begin(), costs.end(),
              [figure](const Cost &a, const Cost &b) { return a.*figure < b.*figure; });
    return costs[costs.size() / 2].*figure;
}

QString WritePicture(const ScratchFolder &folder)
{
    QImage picture(PictureSize, QImage::Format_RGB32);
    picture.fill(QColor(PictureColor));
    picture.save(folder.Path("picture.bmp"));
    return folder.Path("picture.bmp");
}

QString WriteShow(const ScratchFolder &folder, const QString &picture)
{
    ProjectContents show{.CanvasSize = ToTwips(PictureSize)};
    show.Table.NumberCount = 1;
    show.Table.ImagePageCount = 1;
    show.Table.Numbers[1] = {.File = picture, .Page = 1, .Effect = AtOnce};
    show.Table.Numbers[1].SetRectangle({QPoint(), show.CanvasSize});
    return folder.Write("show.shw", FormatProject(show));
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const VirtualDesktop desktop(ScreenSize);
    const QString picture = WritePicture(desktop.Home());
    const QString show = WriteShow(desktop.Home(), picture);

    // In turns, so that whatever else the machine does falls on all alike.
    QList<Cost> bare;
    QList<Cost> withText;
    QList<Cost> ours;
    for (int run = 0; run < Runs; ++run) {
        bare.append(CostOfStart(desktop, "bare_window", {picture}));
        withText.append(CostOfStart(desktop, "bare_window", {picture, LineOfText}));
        ours.append(CostOfStart(desktop, "vantrell", {show}));
    }

    Report report;
    const auto compare = [&](const QString &name, double Cost::*figure, const QString &unit,
                             double limit) {
        const double ourFigure = Median(ours, figure);
        report.Figure(name + ", bare window", Median(bare, figure), unit);
        report.Figure(name + ", bare window with a line of text", Median(withText, figure), unit);
        report.Figure(name + ", one-picture show", ourFigure, unit);
        report.Figure(name + " against the bare window", ourFigure / Median(bare, figure), "times");
        report.AtMost(name + " against the bare window with a line of text",
                      ourFigure / Median(withText, figure), limit, "times");
    };
    compare("Time to the picture", &Cost::Milliseconds, "ms", TimeLimit);
    compare("Processor time", &Cost::ProcessorMilliseconds, "ms", TimeLimit);
    compare("Memory", &Cost::MiB, "MiB", MemoryLimit);
    return report.ExitCode();
}
