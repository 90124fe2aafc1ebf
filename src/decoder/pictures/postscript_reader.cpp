#include "decoder/pictures/postscript_reader.h"

#include "decoder/confinement.h"
#include "decoder/pictures/temporary_file.h"
#include "decoder/refusal.h"

#include <QProcess>

namespace vantrell::decoder {

namespace {

QStringList GhostscriptArguments(const QString &path)
{
    return {"-q",
            "-dSAFER",
            "-dBATCH",
            "-dNOPAUSE",
            "-dEPSCrop",
            "-dLastPage=1",
            "-sDEVICE=pngalpha",
            "-sstdout=%stderr",
            "-sOutputFile=-",
            "-f",
            path};
}

} // namespace

QImage ReadPostScript(const QByteArray &bytes)
{
    // Ghostscript takes options from here, and -dNOSAFER could be among them.
    qunsetenv("GS_OPTIONS");

    QProcess ghostscript;
    ghostscript.setChildProcessModifier(DieWithParent);
    ghostscript.setStandardInputFile(QProcess::nullDevice());
    ghostscript.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ghostscript.start("gs", GhostscriptArguments(WriteTemporaryFile("picture.eps", bytes)));
    if (!ghostscript.waitForStarted(-1))
        throw Refusal("Ghostscript is not installed.");
    ghostscript.waitForFinished(-1);
    return QImage::fromData(ghostscript.readAllStandardOutput(), "png");
}

} // namespace vantrell::decoder
