#pragma once

#include <QStringList>

#include <stop_token>

class QWidget;

namespace vantrell {

/// Looks for files that are no longer at their stored path. Only a running show searches, and
/// the show's stop token ends the search.
class FileSearch
{
public:
    /// The busy window floats over `owner`; on its own it would open behind a full-screen show.
    FileSearch(const QString &projectPath, QStringList drives, QWidget &owner,
               std::stop_token stop);

    /// A file of the same name, as it is spelled on disk: in the project's folder, in the stored
    /// folder on any drive, or breadth first below those and the drives. Empty when there is
    /// none or the user cancels. Events run meanwhile.
    QString SearchMissingFile(const QString &path) const;

    const std::stop_token &StopToken() const { return m_stop; }

private:
    QStringList FirstFolders(const QString &path) const;

    QString m_projectFolder;
    QStringList m_drives;
    QWidget &m_owner;
    std::stop_token m_stop;
};

/// A usable path for a stored one, or an empty text. First takes the line breaks out of the stored
/// path itself, so that they go from a number's record too. Design mode passes no search.
QString ResolveFile(QString &path, const FileSearch *search = nullptr);

/// Like ResolveFile(), and tells the user about a file that stays missing.
QString ResolveFileOrWarn(QString &path, const FileSearch *search = nullptr);

} // namespace vantrell
