#pragma once

#include <optional>

// The small modal box that asks for a range of numbers or for a file path.

namespace vantrell {

class Project;

/// The two ends as they were typed, within 16 bits. They need not be numbers of the project.
struct PartialRun
{
    int From = 0;
    int To = 0;
};

/// Asks which numbers to run, proposing all of them. Empty when cancelled.
std::optional<PartialRun> AskPartialRun(int numberCount);

/// Lets the user give an existing number another path. An emptied field keeps the old one, and one
/// too short to be a path deletes the number. False when cancelled.
bool ChangeFilePath(Project &project, int number);

} // namespace vantrell
