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

} // namespace vantrell
