#include "platform/desktop/decoder_process.h"

#include "decoder/wire/outcome.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/program_layout.h"
#include "platform/desktop/waiting.h"

#include <QProcess>
#include <QTemporaryDir>

namespace vantrell {

namespace {

constexpr qint64 LongestReason = 1000;

void Start(QProcess &decoder, const QStringList &arguments, const QTemporaryDir &folder)
{
    if (!folder.isValid())
        throw Failure("Cannot make a temporary folder: " + folder.errorString());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", folder.path());
    decoder.setProcessEnvironment(environment);
    decoder.setStandardErrorFile(QProcess::nullDevice());
    decoder.start(HelperFolder() + "vantrell-decoder", arguments);
}

void AwaitEnd(QProcess &decoder, const std::stop_token &stop)
{
    Waiter waiter;
    const QObject watcher;
    QObject::connect(&decoder, &QProcess::stateChanged, &watcher, [&] {
        if (decoder.state() == QProcess::NotRunning)
            waiter.Wake();
    });
    QObject::connect(&decoder, &QProcess::readyRead, &watcher, [&] {
        if (decoder.bytesAvailable() > wire::LongestAnswer)
            decoder.kill();
    });
    if (decoder.state() == QProcess::NotRunning
        || waiter.Wait(stop, QDeadlineTimer(wire::Deadline)))
        return;
    decoder.kill();
    decoder.waitForFinished();
    throw Failure(stop.stop_requested() ? "Reading was stopped." : "Reading took too long.");
}

QByteArray AnswerOf(QProcess &decoder)
{
    if (decoder.error() == QProcess::FailedToStart)
        throw Failure("Cannot start " + decoder.program());
    const int exitCode = decoder.exitStatus() == QProcess::NormalExit ? decoder.exitCode() : -1;
    if (exitCode == wire::Refused)
        throw Failure(QString::fromUtf8(decoder.read(LongestReason)));
    if (exitCode != wire::Answered)
        throw Failure("The file is damaged or too large.");
    return decoder.readAll();
}

} // namespace

QByteArray RunDecoder(const QStringList &arguments, const QByteArray &input,
                      const std::stop_token &stop)
{
    // PostScript may read and write the temporary folder, so each job gets an empty one. It is
    // ours to remove because a decoder that was killed cannot.
    const QTemporaryDir folder;
    QProcess decoder;
    Start(decoder, arguments, folder);
    decoder.write(input);
    decoder.closeWriteChannel();
    AwaitEnd(decoder, stop);
    return AnswerOf(decoder);
}

} // namespace vantrell
