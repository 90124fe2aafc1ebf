#pragma once

#include "core/number_table.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"

#include <QSize>

#include <functional>

namespace vantrell {

/// What a project file holds.
struct ProjectContents
{
    NumberTable Table;
    QSize CanvasSize;
    /// A new project's is the format's own code page.
    TextEncoding Encoding = Windows1252;
};

/// The text does not start with a project file's signature.
class NotAProject : public Failure
{
public:
    NotAProject() : Failure("Not a tarnwick file. ") {}
};

/// Reads a project file of either version. `progress` hears the part read so far, 0 to 1.
/// Throws Failure.
ProjectContents ParseProject(const QByteArray &bytes,
                             const std::function<void(double)> &progress = {});

/// A project file of version 2, in its encoding where that holds the text. Throws Failure for what
/// ParseProject() could not read back.
QByteArray FormatProject(ProjectContents contents);

} // namespace vantrell
