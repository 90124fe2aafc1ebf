#include "platform/desktop/controls.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    testing::InitGoogleTest(&argc, argv);

    // Tests need no display, and leave the settings of whoever runs them alone.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", settings.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariable("VANTRELL_TEST_PLATFORM", "offscreen").toUtf8());
    // Nor do they reach the loudspeakers; a test that listens starts a server at this address.
    qputenv("PULSE_SERVER", settings.filePath("sound").toLocal8Bit());
    qputenv("ALSA_CONFIG_PATH", "/dev/null");

    const QApplication application(argc, argv);
    vantrell::UseProgramStyle();
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
