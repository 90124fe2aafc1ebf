#include "support/virtual_desktop.h"

#include "platform/desktop/files.h"

#include <QtEndian>

#include <stdexcept>

namespace vantrell {

namespace {

// Nothing of the real desktop gets through: its theme, its scaling, its bus or its loudspeakers.
QProcessEnvironment BareEnvironment(const ScratchFolder &home)
{
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("LANG", "C.UTF-8");
    environment.insert("HOME", home.Path());
    environment.insert("XDG_RUNTIME_DIR", home.Path());
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    environment.insert("PULSE_SERVER", home.Path("sound"));
    environment.insert("ALSA_CONFIG_PATH", "/dev/null");
    return environment;
}

// Both servers say when they are ready, among other things: the one by printing its display
// number, and the other through a command that prints a number too.
int StartServer(ChildProcess &server, const QProcessEnvironment &environment,
                const QString &program, const QStringList &arguments)
{
    server.setProcessEnvironment(environment);
    server.start(program, arguments);
    while (const auto line = server.NextLine()) {
        bool isNumber = false;
        if (const int number = line->toInt(&isNumber); isNumber)
            return number;
    }
    const QString reason = server.errorString() + '\n' + server.readAllStandardError();
    throw std::runtime_error((program + " did not start: " + reason).toStdString());
}

} // namespace

VirtualDesktop::VirtualDesktop(QSize screen) : m_environment(BareEnvironment(m_home))
{
    const QString mode = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    // No key repeats, however late its release comes, and no pointer is drawn into the picture.
    const int display =
        StartServer(m_server, m_environment, "Xvfb",
                    {"-displayfd", "1", "-screen", "0", mode, "-dpi", "96", "-noreset", "-r",
                     "-nocursor", "-fbdir", m_frameBuffer.Path()});
    m_environment.insert("DISPLAY", QString(":%1").arg(display));
    StartServer(m_windowManager, m_environment, "openbox", {"--sm-disable", "--startup", "echo 0"});
}

QImage VirtualDesktop::Screenshot() const
{
    // The server keeps its screen in a window dump: a header of numbers, and the pixels last.
    enum Field { Width = 4, Height = 5, BytesPerLine = 12 };
    const QByteArray dump = ReadFile(m_frameBuffer.Path("Xvfb_screen0"));
    const auto field = [&](Field index) { return qFromBigEndian<qint32>(dump.data() + 4 * index); };
    const auto *pixels =
        reinterpret_cast<const uchar *>(dump.end()) - field(Height) * field(BytesPerLine);
    return QImage(pixels, field(Width), field(Height), field(BytesPerLine), QImage::Format_RGBX8888)
        .rgbSwapped()
        .convertToFormat(QImage::Format_RGB888);
}

QImage VirtualDesktop::ScreenshotOfRootWindow() const
{
    ChildProcess xwd;
    xwd.setProcessEnvironment(m_environment);
    xwd.start("xwd", {"-root", "-silent"});
    if (!xwd.waitForFinished())
        throw std::runtime_error("xwd did not run: " + xwd.errorString().toStdString());
    // A window dump in its usual form: least significant byte first, 24 or 32 bits a pixel.
    enum Field { HeaderSize, Width = 4, Height, BitsPerPixel = 11, BytesPerLine, ColorCount = 19 };
    const QByteArray dump = xwd.readAllStandardOutput();
    const auto field = [&](Field index) { return qFromBigEndian<qint32>(dump.data() + 4 * index); };
    const int bytesPerPixel = field(BitsPerPixel) / 8;
    const auto *pixels =
        reinterpret_cast<const uchar *>(dump.data()) + field(HeaderSize) + 12 * field(ColorCount);
    QImage screen(field(Width), field(Height), QImage::Format_RGB888);
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const uchar *pixel = pixels + y * field(BytesPerLine) + x * bytesPerPixel;
            screen.setPixel(x, y, qRgb(pixel[2], pixel[1], pixel[0]));
        }
    }
    return screen;
}

} // namespace vantrell
