#pragma once

#include <QString>

// These take paths exactly as they are spelled on disk. A target appears whole or not at all, and
// for a symbolic link it gets the contents, since the link would not hold in another place.

namespace vantrell {

/// Whether both paths lead to one existing file, however they are spelled or linked.
bool IsSameFile(const QString &path, const QString &other);

/// Copies a file, replacing whatever file or link is at the target. Throws Failure.
void CopyFile(const QString &source, const QString &target);

/// Whether a move may replace a file at its target.
enum class AtTarget { Keep, Replace };

/// Moves a file, also to another file system. Of a symbolic link only the link is removed. Throws
/// Failure, and everything is then as it was, except that a file that was replaced stays replaced
/// by a copy when the source cannot be removed.
void MoveFile(const QString &source, const QString &target, AtTarget atTarget = AtTarget::Keep);

} // namespace vantrell
