#pragma once

#include "script/script_runner.h"

#include <chrono>
#include <stop_token>

namespace vantrell {

/// Long enough for any script that ends, short enough for the user to wait for one that does not.
inline constexpr std::chrono::seconds LongestPreview{5};

/// A dry run: one line for each step that the script would take. Variables change, decisions and
/// jumps are followed, and nothing is shown. It always ends: a script that goes on listing is cut
/// after 500 lines, and one that goes on without listing once it has worked for `mostWork`. The
/// time that a box waits for the user does not count. Events run before each step, as in a show,
/// and may stop it.
QStringList PreviewScript(Script script, MacroValues &values,
                          std::chrono::steady_clock::duration mostWork = LongestPreview,
                          const std::stop_token &stop = {});

} // namespace vantrell
