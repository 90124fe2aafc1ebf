#pragma once

#include <QStringList>

namespace vantrell {

/// The home folder, each mounted fixed or optical volume, and "/", with closing separators.
QStringList Drives();

/// The folders in a folder, in name order and with closing separators, but for hidden ones,
/// symbolic links and pseudo file systems.
QStringList OrdinarySubfolders(const QString &folder);

} // namespace vantrell
