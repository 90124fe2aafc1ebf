#pragma once

#include "script/script_runner.h"

namespace vantrell {

/// A dry run: one line for each step that the script would take. Variables change, decisions and
/// jumps are followed, and nothing is shown. It always ends.
QStringList PreviewScript(Script script, MacroValues &values);

} // namespace vantrell
