#include "platform/desktop/files.h"

#include "base/code_page.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace vantrell {

namespace {

// Far above any text or document of a show, and far below what would exhaust the memory.
constexpr qint64 LargestFile = qint64(256) * 1024 * 1024;

Failure FileFailure(const QFileDevice &file)
{
    return Failure(file.errorString() + ": " + file.fileName());
}

// Nothing for bytes that are not valid UTF-8.
std::optional<QString> DecodeUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? std::nullopt : std::optional(text);
}

QByteArray EncodeWestern(const QString &text)
{
    QStringEncoder encoder("windows-1252", QStringEncoder::Flag::Stateless);
    return encoder.isValid() ? QByteArray(encoder(text)) : text.toLatin1();
}

QByteArray EncodeUnicode(const QString &text, TextEncoding encoding)
{
    // A stateless encoder would leave out the mark of UTF-8.
    QStringEncoder encoder(*encoding.Unicode, encoding.Marked ? QStringEncoder::Flag::WriteBom
                                                              : QStringEncoder::Flag::Default);
    return encoder(text);
}

bool IsAscii(QByteArrayView bytes)
{
    return std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; });
}

// The text in the form of the file that is there now: its encoding, and its line breaks where
// they are LF alone. Where that file cannot be read, what replaces it is a new file.
QByteArray InFormOfFile(const QString &path, QString text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestFile)
        return EncodeText(text, Utf8);
    const DecodedText old = DecodeTextAndEncoding(file.readAll(), Utf8);
    if (old.Text.contains('\n') && !old.Text.contains('\r'))
        text.replace(CrLf, "\n");
    return EncodeText(text, old.Encoding);
}

} // namespace

QString WithCrLf(QString text)
{
    return text.replace(CrLf, "\n").replace('\n', CrLf);
}

QString WithLf(QString text)
{
    return text.replace(CrLf, "\n").replace('\r', '\n');
}

DecodedText DecodeTextAndEncoding(const QByteArray &bytes, TextEncoding ascii)
{
    const auto marked = QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8)
        return {QStringDecoder(*marked, QStringDecoder::Flag::Stateless)(bytes), {*marked, true}};
    // A mark before bytes that are not UTF-8 is three letters of Windows-1252.
    const auto text = DecodeUtf8(bytes);
    if (!text)
        return {DecodeCodePage(bytes, WesternCodePage), Windows1252};
    return {*text, marked ? TextEncoding{Utf8.Unicode, true} : IsAscii(bytes) ? ascii : Utf8};
}

QString DecodeText(const QByteArray &bytes)
{
    return DecodeTextAndEncoding(bytes, Utf8).Text;
}

QByteArray EncodeText(const QString &text, TextEncoding encoding)
{
    QByteArray bytes = encoding.Unicode ? EncodeUnicode(text, encoding) : EncodeWestern(text);
    return DecodeText(bytes) == text ? bytes : text.toUtf8();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(RequireFile(path));
    if (!file.open(QIODevice::ReadOnly))
        throw FileFailure(file);
    if (file.size() > LargestFile)
        throw Failure("File is too large: " + path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileFailure(file);
    return bytes;
}

QString ReadTextFile(const QString &path)
{
    return WithCrLf(DecodeText(ReadFile(path)));
}

int WriteAll(int descriptor, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = write(descriptor, bytes.data(), size_t(bytes.size()));
        if (written > 0)
            bytes = bytes.sliced(written);
        else if (written == 0)
            return ENOSPC; // takes nothing and tells nothing: as full as it can be
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

void SyncFolderOf(const QString &path)
{
    // A save through a symbolic link replaces the file that it leads to.
    const QString file = QFileInfo(path).canonicalFilePath();
    const QByteArray folder = QFile::encodeName(QFileInfo(file.isEmpty() ? path : file).path());
    // A folder that may be written but not read cannot be opened, and needs to be trusted.
    const int descriptor = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    const int error = fsync(descriptor) == 0 ? 0 : errno;
    close(descriptor);
    // EINVAL comes from a file system that has nothing of a folder to sync.
    if (error != 0 && error != EINVAL)
        throw Failure(qt_error_string(error) + ": " + path);
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileFailure(file);
    // Qt would call a write that the system cut short an unknown error, and commit() would
    // overlook a failing fsync and put the cut file in place.
    int error = WriteAll(file.handle(), bytes);
    if (error == 0 && fsync(file.handle()) != 0)
        error = errno;
    if (error != 0)
        throw Failure(qt_error_string(error) + ": " + path);
    if (!file.commit())
        throw FileFailure(file);
    SyncFolderOf(path);
}

void WriteTextFile(const QString &path, const QString &text)
{
    WriteFile(path, InFormOfFile(path, text));
}

} // namespace vantrell
