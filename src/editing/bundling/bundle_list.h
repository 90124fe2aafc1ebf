#pragma once

#include <QString>

#include <vector>

namespace vantrell {

class Project;

/// One file that a project uses.
struct BundleRow
{
    QString Path;   ///< as it is stored; in full where a relative one was found
    QString Source; ///< the full path on disk of the file or database folder; empty when missing
    bool IsProjectFile = false;
    std::vector<int> Numbers; ///< those that link it; none for a side file or a background
};

/// The project file and what the numbers link, each file once and followed by its side file or
/// its background picture. A file that is used under two names is needed under both.
std::vector<BundleRow> ListBundle(const Project &project);

} // namespace vantrell
