#pragma once

#include "editing/bundling/bundle_list.h"

#include <QStringList>

namespace vantrell {

enum class Transfer { Copy, Move };

/// Gathers a project's files in a folder and remembers where each one went, so that gathering may
/// be repeated. The project must stay as it is meanwhile.
class Bundle
{
public:
    enum class Outcome { Transferred, AlreadyThere, Missing };

    explicit Bundle(Project &project);

    /// The paths of the rows, by which the other functions know them.
    QStringList Paths() const;

    /// Puts symbolic links first, since moving a file breaks the links to it.
    QStringList InGatheringOrder(QStringList paths) const;

    /// Brings a file into an existing folder, given with its closing separator. A copy replaces a
    /// file of the same title, but never one that the project uses. Throws Failure.
    Outcome Gather(const QString &path, const QString &folder, Transfer transfer);

    /// Points the numbers and the project at the files that arrived. The project is not saved.
    void Repoint();

private:
    struct Entry : BundleRow
    {
        QString Arrival; ///< where it was last gathered; empty until then
        bool Failed = false;
    };

    qsizetype IndexOf(const QString &path) const;
    void RefuseWhatMustStay(const Entry &entry, const QString &target) const;
    void Relink(const Entry &entry, const QString &path);
    void RelocateProject(const QString &path);

    Project &m_project;
    std::vector<Entry> m_entries;
};

} // namespace vantrell
