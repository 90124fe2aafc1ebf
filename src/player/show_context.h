#pragma once

#include "script/macro_values.h"

#include <functional>
#include <stop_token>

class QWidget;

namespace vantrell {

class FileSearch;
class Interpreter;
class Project;

/// What the parts of one show share. None of them is deleted while a call into that show is under
/// way; but whoever has let events run looks at Stop before going on.
struct ShowContext
{
    Project &OpenProject;
    const MacroValues &Values;
    Interpreter &Runner;
    QWidget &Window;
    std::stop_token Stop;

    /// Runs a step once the current event has been dealt with, unless the show ends first.
    std::function<void(std::function<void()>)> Post;

    bool IsOver() const { return Stop.stop_requested(); }

    /// A search for missing files that ends with the show.
    FileSearch Search() const;
};

} // namespace vantrell
