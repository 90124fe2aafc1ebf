#include "support/gui.h"

#include <QGuiApplication>

// The leak checker cannot follow fontconfig's pointers, which it stores as offsets.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so";
}

namespace vantrell {

void StartOffscreenGui(int &argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The fuzzer ends with exit(), by when it is too late to take an application down.
    new QGuiApplication(argc, argv);
}

} // namespace vantrell
