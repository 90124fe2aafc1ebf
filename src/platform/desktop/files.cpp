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
#include <sys/stat.h>
#include <unistd.h>

namespace vantrell {

namespace {

constexpr qint64 BlockSize = qint64(1024) * 1024;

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

Failure SystemFailure(const QString &path)
{
    return Failure(qt_error_string(errno) + ": " + path);
}

bool IsRegular(int descriptor)
{
    struct stat status = {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// The kernel's own files give no size, and are read in blocks until they end.
QByteArray ReadExactly(const QString &path, qint64 largest)
{
    QFile file;
    OpenToRead(file, path);
    QByteArray bytes;
    QByteArray block(BlockSize, Qt::Uninitialized);
    while (const qint64 size = file.read(block.data(), block.size())) {
        if (size < 0)
            throw Failure(file.errorString() + ": " + path);
        if (bytes.size() + size > largest)
            throw Failure("File is too large: " + path);
        bytes.append(block.constData(), size);
    }
    return bytes;
}

// The text in the form of the file that is there now: its encoding, and its line breaks where
// they are LF alone. Where that file cannot be read, what replaces it is a new file.
QByteArray InFormOfFile(const QString &path, QString text)
{
    QByteArray bytes;
    if (!SkipOnFailure([&] { bytes = ReadExactly(path, LargestText); }))
        return EncodeText(text, Utf8);
    const DecodedText old = DecodeTextAndEncoding(bytes, Utf8);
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

void OpenToRead(QFile &file, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Opening a device can do something of its own, such as winding a tape back.
    struct stat status = {};
    if (stat(name.constData(), &status) != 0)
        throw SystemFailure(path);
    if (!S_ISREG(status.st_mode))
        throw NotARegularFile(path);
    // Should a pipe have taken the name since, opening it does not wait for a writer.
    const int descriptor = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        throw SystemFailure(path);
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(descriptor);
        throw Failure(file.errorString() + ": " + path);
    }
    if (!IsRegular(descriptor)) {
        file.close();
        throw NotARegularFile(path);
    }
    // A file of a disk waits for the disk alone. A file of the kernel's has no size, and one
    // that waits for news, such as the kernel's log, fails at once rather than hold the program.
    if (file.size() > 0)
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
}

QByteArray ReadFile(const QString &path, qint64 largest)
{
    return ReadExactly(RequireFile(path), largest);
}

QString ReadTextFile(const QString &path)
{
    return WithCrLf(DecodeText(ReadFile(path, LargestText)));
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

void RequireReplaceable(const QString &path)
{
    struct stat status = {};
    if (stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        throw NotARegularFile(path);
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    RequireReplaceable(path);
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
