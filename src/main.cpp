#include "core/art.h"
#include "core/project.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/font_search.h"
#include "platform/desktop/paths.h"
#include "platform/desktop/printer.h"
#include "platform/desktop/programs.h"
#include "platform/desktop/windows.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QTimer>

using namespace vantrell;

int main(int argc, char *argv[])
{
    // The program places its own windows, which Wayland allows only through X11.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    FontSearch fonts;
    const QApplication application(argc, argv);
    fonts.ListFonts();
    UseProgramStyle();
    UseScreenColormap();
    UsePaperBackground();
    QApplication::setApplicationName(ProductName);
    // As a picture, since a drawing would be rendered and sent in four sizes for every window.
    QApplication::setWindowIcon(ArtPicture("app"));
    QApplication::setQuitOnLastWindowClosed(false);

    Project project;
    MacroValues values{};
    Printer printer;
    Workspace workspace(project, values, printer, ProgramFolder());
    // Waiting for playback and helpers to wind down would keep the program alive after its windows.
    QObject::connect(&workspace, &Workspace::Exited, &EndProgramAtOnce);

    // A show named on the command line runs inside Start(), and the user may exit during it.
    const QString commandLine = QApplication::arguments().mid(1).join(' ');
    QTimer::singleShot(0, &workspace, [&] { workspace.Start(commandLine); });
    return QApplication::exec();
}
