#pragma once

#include <QByteArray>
#include <QString>

namespace vantrell {

/// The line break of all text inside the program and in project files.
inline constexpr QLatin1StringView CrLf("\r\n");

/// Turns every bare LF into CR LF.
QString WithCrLf(QString text);

/// Turns CR LF and a lone CR into LF, which is what Qt's widgets want.
QString WithLf(QString text);

/// Reads 8-bit text: as UTF-8 when it is valid, else as Windows-1252.
QString DecodeText(const QByteArray &bytes);

/// The whole of a file, looked up like FindFile(). Throws Failure.
QByteArray ReadFile(const QString &path);

/// The whole text of a file, with CR LF line breaks. Throws Failure.
QString ReadTextFile(const QString &path);

/// Writes all the bytes to an open file. Answers 0, or the system's number of what went wrong.
int WriteAll(int descriptor, QByteArrayView bytes);

/// Creates or replaces a file: whole, or not at all. Throws Failure, which names the cause.
void WriteFile(const QString &path, const QByteArray &bytes);

/// Like WriteFile(), in the encoding in which the file that it replaces would be read. Text that
/// Windows-1252 cannot hold, and every new file, is written in UTF-8.
void WriteTextFile(const QString &path, const QString &text);

} // namespace vantrell
