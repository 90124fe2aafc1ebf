// monkey FOLDER SEED GESTURES: drives the program at random inside an existing, empty folder. The
// seed fixes the dice, but what they meet also depends on timing; the printed trace tells the rest.

#include "end_to_end/monkey/cage.h"
#include "end_to_end/monkey/outing.h"
#include "end_to_end/monkey/playground.h"

#include <QApplication>
#include <QDir>

#include <csignal>
#include <cstdio>

using namespace vantrell;

namespace {

constexpr int LongestOuting = 1000;

// The cage guards files; these keep the desktop, the printers and the loudspeakers out of reach.
void SetEnvironment(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    for (const char *name :
         {"TMPDIR", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(name, path);
    qputenv("HOME", path + "home");
    qputenv("CUPS_SERVER", path + "nothing");
    qputenv("PULSE_SERVER", path + "nothing");
    qputenv("ALSA_CONFIG_PATH", "/dev/null");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariable("VANTRELL_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
}

void Play(const QString &home, quint32 seed, int gestures)
{
    Dice dice(seed);
    for (int made = 0; made < gestures;) {
        LayOutPlayground(home);
        QDir::setCurrent(home);
        const QString show = dice.OneOf(std::array{"all.shw", "all.shw", "tour.shw", ""});
        qInfo() << "Starting with" << show << "after" << made << "gestures";
        made += Outing(dice, home).Run(show, std::min(LongestOuting, gestures - made));
    }
    qInfo() << "Survived" << gestures << "gestures";
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4 || !QFileInfo(argv[1]).isDir() || !QDir(argv[1]).isEmpty()) {
        std::fputs("Usage: monkey EMPTY_FOLDER SEED GESTURES\n", stderr);
        return EXIT_FAILURE;
    }
    const QString folder = QDir(argv[1]).absolutePath() + '/';
    if (!EnterCage(folder, TourFolder())) {
        std::fputs("This kernel has no cage for the monkey.\n", stderr);
        return NoCageExitCode;
    }
    SetEnvironment(folder);
    // Each step puts the alarm off. Aborting makes the sanitizers and debuggers show where it hung.
    std::signal(SIGALRM, [](int) { qFatal("The program hangs."); });

    const QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setQuitOnLastWindowClosed(false);
    Play(folder + "home/", QByteArray(argv[2]).toUInt(), QByteArray(argv[3]).toInt());
}
