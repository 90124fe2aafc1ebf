#include "core/drawing.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

using namespace vantrell;

// Draws each drawing named on the command line at its own size: predraw_art (drawing picture)...
// The program reads the pictures instead of drawing at every start.
int main(int argc, char *argv[])
{
    // The build has no display, and a drawing without words needs no fonts of the desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.size() % 2 != 0) {
        std::fprintf(stderr, "Usage: predraw_art (drawing picture)...\n");
        return 2;
    }
    for (qsizetype index = 0; index + 1 < arguments.size(); index += 2) {
        QSvgRenderer drawing(arguments[index]);
        QSaveFile picture(arguments[index + 1]);
        if (!drawing.isValid() || !QDir().mkpath(QFileInfo(picture.fileName()).path()) || !picture.open(QIODevice::WriteOnly) ||
            picture.write(PredrawnBytes(Draw(drawing, drawing.defaultSize()))) < 0 ||
            !picture.commit()) {
            std::fprintf(stderr, "Cannot draw %s into %s.\n", qPrintable(arguments[index]),
                         qPrintable(arguments[index + 1]));
            return 1;
        }
    }
    return 0;
}
