#include "platform/desktop/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace vantrell {

namespace {

enum class Entry { File, Folder };

qsizetype LastSeparator(const QString &path)
{
    return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}

bool Exists(const QString &path, Entry entry)
{
    const QFileInfo info(path);
    return entry == Entry::File ? info.isFile() : info.isDir();
}

std::optional<QString> FindInFolder(const QString &folder, const QString &name, Entry entry)
{
    if (Exists(folder + name, entry))
        return folder + name;
    const QDir::Filters wanted = entry == Entry::File ? QDir::Files : QDir::Dirs;
    const QStringList names = QDir(folder).entryList(wanted | QDir::Hidden, QDir::Name);
    for (const QString &candidate : names) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0 && Exists(folder + candidate, entry))
            return folder + candidate;
    }
    return std::nullopt;
}

std::optional<QString> Find(QString path, Entry entry)
{
    // Qt would look a leading colon up among the program's own resources.
    if (path.isEmpty() || path.contains(QChar::Null) || path.startsWith(':'))
        return std::nullopt;
    if (Exists(path, entry))
        return path;

    QStringList names = path.replace('\\', '/').split('/');
    const QString last = names.takeLast();
    QString folder;
    for (const QString &name : std::as_const(names)) {
        const auto found = name.isEmpty() ? folder : FindInFolder(folder, name, Entry::Folder);
        if (!found)
            return std::nullopt;
        folder = *found + '/';
    }
    return FindInFolder(folder, last, entry);
}

} // namespace

QString FileNameOf(const QString &path)
{
    return path.mid(LastSeparator(path) + 1);
}

QString FolderOf(const QString &path)
{
    return path.left(LastSeparator(path) + 1);
}

QString WithSeparator(const QString &folder)
{
    return FileNameOf(folder).isEmpty() ? folder : folder + '/';
}

QString InFolder(const QString &path, const QString &folder)
{
    const bool rooted = path.contains(QRegularExpression(R"(^([/\\]|[A-Za-z]:))"));
    return path.isEmpty() || rooted ? path : folder + path;
}

std::optional<QString> FindFile(const QString &path)
{
    return Find(path, Entry::File);
}

std::optional<QString> FindFolder(const QString &path)
{
    return Find(path, Entry::Folder);
}

QString RequireFile(const QString &path)
{
    const auto found = FindFile(path);
    if (!found)
        throw QFileInfo::exists(path) ? NotARegularFile(path) : Failure("File not found: " + path);
    return QFileInfo(*found).absoluteFilePath();
}

Failure NotARegularFile(const QString &path)
{
    return Failure("Not a regular file: " + path);
}

QStringList FileNamesIn(const QString &folder, const QStringList &patterns, QDir::SortFlags order)
{
    QStringList names = QDir(folder).entryList(patterns, QDir::Files, order);
    names.removeIf(
        [&](const QString &name) { return !Exists(WithSeparator(folder) + name, Entry::File); });
    return names;
}

QString ProgramFolder()
{
    return WithSeparator(QCoreApplication::applicationDirPath());
}

} // namespace vantrell
