#include "platform/desktop/decoder_process.h"

#include "decoder/wire/outcome.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/paths.h"
#include "platform/desktop/waiting.h"

#include <QProcess>

namespace vantrell {

QByteArray RunDecoder(const QStringList &arguments, const QByteArray &input,
                      const std::stop_token &stop)
{
    Waiter waiter;
    QProcess decoder;
    QObject::connect(&decoder, &QProcess::stateChanged, [&waiter](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning)
            waiter.Wake();
    });
    decoder.setStandardErrorFile(QProcess::nullDevice());
    decoder.start(ProgramFolder() + "vantrell-decoder", arguments);
    decoder.write(input);
    decoder.closeWriteChannel();

    if (!waiter.Wait(stop, QDeadlineTimer(wire::Deadline))) {
        decoder.kill();
        decoder.waitForFinished();
        throw Failure(stop.stop_requested() ? "Reading was stopped." : "Reading took too long.");
    }
    if (decoder.error() == QProcess::FailedToStart)
        throw Failure("Cannot start " + decoder.program());
    const int exitCode = decoder.exitStatus() == QProcess::NormalExit ? decoder.exitCode() : -1;
    if (exitCode == wire::Refused)
        throw Failure(QString::fromUtf8(decoder.readAllStandardOutput()));
    if (exitCode != wire::Answered)
        throw Failure("The file is damaged or too large.");
    return decoder.readAllStandardOutput();
}

} // namespace vantrell
