#pragma once

#include "platform/desktop/failure.h"

#include <QDir>
#include <QString>

#include <optional>

// Stored paths come from other machines too: both "/" and "\" separate, and letter case may not
// match the disk.

namespace vantrell {

/// The part after the last separator.
QString FileNameOf(const QString &path);

/// The part up to and including the last separator; empty for a bare name.
QString FolderOf(const QString &path);

/// The folder with a closing separator. An empty folder, the current one, stays empty.
QString WithSeparator(const QString &folder);

/// A relative path as seen from a folder given with its closing separator. A path from the root,
/// one that names a drive, and an empty one stay as they are.
QString InFolder(const QString &path, const QString &folder);

/// The path of an existing regular file as it is spelled on disk. The exact name is tried first.
std::optional<QString> FindFile(const QString &path);

/// Like FindFile(), for a folder.
std::optional<QString> FindFolder(const QString &path);

/// The absolute path of an existing regular file. Throws Failure when there is none.
QString RequireFile(const QString &path);

/// What refuses a path that is there, but is no regular file once links are followed.
Failure NotARegularFile(const QString &path);

/// The names of the regular files in a folder that match the patterns, links followed, in the
/// order asked for. A listing of Qt's would take a link to a pipe or a device for a file.
QStringList FileNamesIn(const QString &folder, const QStringList &patterns, QDir::SortFlags order);

/// The folder that holds the running program, with a closing separator.
QString ProgramFolder();

} // namespace vantrell
