#include "editing/bundling/bundle.h"

#include "core/project.h"
#include "core/pseudo_files.h"
#include "core/side_file.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/file_transfer.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"

#include <QDir>

#include <algorithm>

namespace vantrell {

namespace {

bool IsSideFileOf(const QString &path, const QString &document)
{
    return FileKindOf(document) == FileKind::Word && SideFileOf(document) == path;
}

} // namespace

Bundle::Bundle(Project &project) : m_project(project)
{
    for (const BundleRow &row : ListBundle(project))
        m_entries.push_back({row});
}

QStringList Bundle::Paths() const
{
    QStringList paths;
    for (const Entry &entry : m_entries)
        paths.append(entry.Path);
    return paths;
}

QStringList Bundle::InGatheringOrder(QStringList paths) const
{
    std::stable_partition(paths.begin(), paths.end(), [this](const QString &path) {
        return QFileInfo(m_entries[IndexOf(path)].Source).isSymLink();
    });
    return paths;
}

Bundle::Outcome Bundle::Gather(const QString &path, const QString &folder, Transfer transfer,
                               const MayReplace &mayReplace)
{
    Entry &entry = m_entries[IndexOf(path)];
    if (!QFileInfo::exists(entry.Source)) {
        // Its disk may have been put in since the list was made.
        const auto found = FindFile(entry.Path);
        if (!found)
            return Outcome::Missing;
        entry.Source = QDir::current().absoluteFilePath(*found);
    }

    // Pages and programs name the file too, so it keeps its name to the letter.
    const QString target = folder + FileNameOf(entry.Source);
    entry.Failed = true;
    const Outcome outcome = Bring(entry, target, transfer, mayReplace);
    entry.Failed = false;
    entry.Kept = outcome == Outcome::Kept;
    if (!entry.Kept)
        entry.Arrival = target;
    return outcome;
}

void Bundle::Repoint()
{
    bool anyArrived = false;
    for (const Entry &entry : m_entries) {
        const QString home = entry.Home();
        if (home.isEmpty())
            continue;
        anyArrived = true;
        Relink(entry, home);
        if (entry.IsProjectFile)
            RelocateProject(home);
    }
    if (anyArrived)
        m_project.MarkChanged();
}

QString Bundle::Entry::Home() const
{
    return Kept && !IsSameFile(Arrival, Source) ? QString() : Arrival;
}

qsizetype Bundle::IndexOf(const QString &path) const
{
    const auto entry = std::ranges::find(m_entries, path, &Entry::Path);
    Q_ASSERT(entry != m_entries.end());
    return entry - m_entries.begin();
}

Bundle::Outcome Bundle::Bring(Entry &entry, const QString &target, Transfer transfer,
                              const MayReplace &mayReplace)
{
    const QFileInfo there(target);
    if (there.isFile() && IsSameFile(entry.Source, target))
        return Outcome::AlreadyThere;
    RefuseWhatMustStay(entry, target);
    // A link is the user's too, even one that leads nowhere. What is left there besides is the
    // file's own earlier copy.
    const bool taken = there.isFile() || there.isSymLink();
    const bool stranger = taken && !IsSameFile(entry.Arrival, target);
    if (StaysWithKeptDocument(entry) || (stranger && !mayReplace(target)))
        return Outcome::Kept;
    if (transfer == Transfer::Copy) {
        CopyFile(entry.Source, target);
    } else {
        MoveFile(entry.Source, target, taken ? AtTarget::Replace : AtTarget::Keep);
        entry.Source = target;
    }
    return Outcome::Transferred;
}

void Bundle::RefuseWhatMustStay(const Entry &entry, const QString &target) const
{
    if (QFileInfo(entry.Source).isDir())
        throw Failure("A database that is a folder is not copied: " + entry.Path);
    // Before anyone is asked whether it may go.
    RequireReplaceable(target);
    const bool taken = QFileInfo::exists(target);
    for (const Entry &other : m_entries) {
        if (&other == &entry)
            continue;
        // A folder that ignores letter case may already hold the target under another spelling.
        if (taken && (IsSameFile(other.Arrival, target) || IsSameFile(other.Source, target)))
            throw Failure("Another file of the show has the same name: " + entry.Path);
        if (other.Failed && IsSideFileOf(entry.Path, other.Path))
            throw Failure("A side file stays with its document: " + entry.Path);
    }
}

bool Bundle::StaysWithKeptDocument(const Entry &entry) const
{
    return std::ranges::any_of(m_entries, [&entry](const Entry &other) {
        return other.Kept && IsSideFileOf(entry.Path, other.Path);
    });
}

void Bundle::Relink(const Entry &entry, const QString &path)
{
    for (const int number : entry.Numbers) {
        QString &file = m_project.Table().Numbers[number].File;
        file = Relinked(file, path);
    }
}

void Bundle::RelocateProject(const QString &path)
{
    // A relative link to a file that stays behind, or that is missing, would mean another file
    // in the new folder.
    for (const Entry &entry : m_entries) {
        if (entry.Home().isEmpty())
            Relink(entry, InFolder(entry.Path, WithSeparator(QDir::currentPath())));
    }
    QDir::setCurrent(FolderOf(path));
    m_project.SetPath(path);
}

} // namespace vantrell
