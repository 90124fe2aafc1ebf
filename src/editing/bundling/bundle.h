#pragma once

#include "editing/bundling/bundle_list.h"

#include <QStringList>

#include <functional>

namespace vantrell {

enum class Transfer { Copy, Move };

/// Gathers a project's files in a folder and remembers where each one went, so that gathering may
/// be repeated. The project must stay as it is meanwhile.
class Bundle
{
public:
    enum class Outcome { Transferred, AlreadyThere, Missing, Kept };

    /// Whether a file that the project does not own may be replaced by one of its own.
    using MayReplace = std::function<bool(const QString &target)>;

    explicit Bundle(Project &project);

    /// The paths of the rows, by which the other functions know them.
    QStringList Paths() const;

    /// Puts symbolic links first, since moving a file breaks the links to it.
    QStringList InGatheringOrder(QStringList paths) const;

    /// Brings a file into an existing folder, given with its closing separator. A file of the same
    /// name is replaced when it is the file's own earlier copy, or when mayReplace allows it; never
    /// when the project uses it or it is no regular file, and then nobody is asked. A file that is
    /// kept keeps its side file back too. Throws Failure.
    Outcome Gather(const QString &path, const QString &folder, Transfer transfer,
                   const MayReplace &mayReplace);

    /// Points the numbers and the project at the files that arrived. The project is not saved.
    void Repoint();

private:
    struct Entry : BundleRow
    {
        QString Arrival; ///< where it was last gathered; empty until then
        bool Failed = false;
        bool Kept = false; ///< stayed, as the user kept what lay at its target or its document's

        /// Where the numbers are to find it after gathering: where it arrived, unless only a copy
        /// went there and it stayed in the last round. Empty when they keep the path they have.
        QString Home() const;
    };

    qsizetype IndexOf(const QString &path) const;
    Outcome Bring(Entry &entry, const QString &target, Transfer transfer,
                  const MayReplace &mayReplace);
    void RefuseWhatMustStay(const Entry &entry, const QString &target) const;
    bool StaysWithKeptDocument(const Entry &entry) const;
    void Relink(const Entry &entry, const QString &path);
    void RelocateProject(const QString &path);

    Project &m_project;
    std::vector<Entry> m_entries;
};

} // namespace vantrell
