#include "decoder/pictures/postscript_reader.h"

#include "decoder/confinement.h"
#include "decoder/pictures/temporary_file.h"
#include "decoder/refusal.h"

#include <QProcess>

namespace vantrell::decoder {

namespace {

constexpr qsizetype LongestLine = 255;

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

/// Ghostscript looks for the bounds only in the header, which may put them off to the trailer.
QByteArray WithBoundsInHeader(QByteArray eps)
{
    const QByteArray key = "%%BoundingBox:";
    const auto lineAt = [&eps](qsizetype start) {
        return eps.mid(start, LongestLine).replace('\r', '\n').split('\n').first();
    };
    const qsizetype first = eps.indexOf(key);
    // The header of a file with a preview counts the bytes, so nothing in it may move.
    if (eps.startsWith("%!") && first >= 0 && lineAt(first).contains("(atend)"))
        eps.replace(first, lineAt(first).size(), lineAt(eps.lastIndexOf(key)));
    return eps;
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
    const QString path = WriteTemporaryFile("picture.eps", WithBoundsInHeader(bytes));
    ghostscript.start("gs", GhostscriptArguments(path));
    if (!ghostscript.waitForStarted(-1))
        throw Refusal("Ghostscript is not installed.");
    ghostscript.waitForFinished(-1);
    return QImage::fromData(ghostscript.readAllStandardOutput(), "png");
}

} // namespace vantrell::decoder
