#include "core/drawing.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

using namespace vantrell;

namespace {

bool DrawInto(const QString &drawingPath, const QString &picturePath)
{
    QSvgRenderer drawing(drawingPath);
    if (!drawing.isValid() || !QDir().mkpath(QFileInfo(picturePath).path()))
        return false;
    QSaveFile picture(picturePath);
    return picture.open(QIODevice::WriteOnly)
           && picture.write(PredrawnBytes(Draw(drawing, drawing.defaultSize()))) >= 0
           && picture.commit();
}

} // namespace

// Draws each drawing named on the command line at its own size, for the program to read instead
// of drawing it at every start: predraw_art (drawing picture)...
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
    for (qsizetype index = 0; index < arguments.size(); index += 2) {
        if (!DrawInto(arguments[index], arguments[index + 1])) {
            std::fprintf(stderr, "Cannot draw %s into %s.\n", qPrintable(arguments[index]),
                         qPrintable(arguments[index + 1]));
            return 1;
        }
    }
    return 0;
}
