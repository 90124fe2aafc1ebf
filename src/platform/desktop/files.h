#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringConverter>

#include <optional>

namespace vantrell {

/// The line break of all text inside the program and in project files.
inline constexpr QLatin1StringView CrLf("\r\n");

/// Turns every bare LF into CR LF.
QString WithCrLf(QString text);

/// Turns CR LF and a lone CR into LF, which is what Qt's widgets want.
QString WithLf(QString text);

/// How a file's bytes stand for its text, so that it can be written back as it was read.
struct TextEncoding
{
    /// Empty for Windows-1252.
    std::optional<QStringConverter::Encoding> Unicode;
    /// Whether the file begins with a byte-order mark.
    bool Marked = false;

    bool operator==(const TextEncoding &) const = default;
};

inline constexpr TextEncoding Windows1252;
inline constexpr TextEncoding Utf8{QStringConverter::Utf8};

/// Text, and the encoding that it was read in.
struct DecodedText
{
    QString Text;
    TextEncoding Encoding;
};

/// Reads text in the encoding that its byte-order mark names, else as UTF-8 when it is valid,
/// else as Windows-1252. Bytes that are all ASCII read the same in both, and count as `ascii`.
DecodedText DecodeTextAndEncoding(const QByteArray &bytes, TextEncoding ascii);

/// The text alone of DecodeTextAndEncoding().
QString DecodeText(const QByteArray &bytes);

/// The text in an encoding; in UTF-8 where that one would not give the same text back, such as
/// Windows-1252 for a letter that it lacks.
QByteArray EncodeText(const QString &text, TextEncoding encoding);

/// The most that is read of a project: 500 numbers that each keep three texts of the longest
/// that a field can hold come to 49 MiB.
inline constexpr qint64 LargestProject = qint64(64) * 1024 * 1024;
/// The most that is read of a text file: many thousands of pages, more than a show or a script
/// ever shows, and decoded in well under a second.
inline constexpr qint64 LargestText = qint64(16) * 1024 * 1024;
/// The most that is read of a document or a picture: far above any of a show, and far below
/// what would exhaust the memory.
inline constexpr qint64 LargestDocument = qint64(256) * 1024 * 1024;

/// Opens a file for reading once it is a regular file with links followed: neither the opening
/// nor a read waits on a pipe, a device or a file of the kernel's that waits for news (a read
/// that would wait fails). The file knows no name then. Throws Failure.
void OpenToRead(QFile &file, const QString &path);

/// The whole of a file, looked up like FindFile(). Throws Failure, also for a file of more bytes
/// than the most that is read.
QByteArray ReadFile(const QString &path, qint64 largest = LargestDocument);

/// The whole text of a file, with CR LF line breaks. Throws Failure.
QString ReadTextFile(const QString &path);

/// Writes all the bytes to an open file. Answers 0, or the system's number of what went wrong.
int WriteAll(int descriptor, QByteArrayView bytes);

/// Makes the names in a file's folder last through a power cut, such as one that a rename gave
/// it. Throws Failure.
void SyncFolderOf(const QString &path);

/// Refuses to replace what is there and is not a regular file once links are followed, such as
/// a pipe or a device, which the rename of a save would turn into one. Throws Failure.
void RequireReplaceable(const QString &path);

/// Creates or replaces a regular file: whole, or not at all, and under its name once it returns.
/// Throws Failure, which names the cause.
void WriteFile(const QString &path, const QByteArray &bytes);

/// Like WriteFile(), in the encoding in which the file that it replaces would be read, its
/// byte-order mark included, and with LF alone for CR LF where that file has no CR. Text that
/// Windows-1252 cannot hold, and every new file, is written in UTF-8.
void WriteTextFile(const QString &path, const QString &text);

} // namespace vantrell
