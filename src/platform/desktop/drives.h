#pragma once

#include <QStringList>

namespace vantrell {

/// The home folder, each mounted fixed or optical volume, and "/", with closing separators.
QStringList Drives();

/// The folders in a folder, in name order and with closing separators, but for hidden ones and
/// symbolic links. In "/" only those that belong neither to the system nor to Drives().
QStringList OrdinarySubfolders(const QString &folder);

} // namespace vantrell
