#pragma once

#include "core/number_table.h"
#include "player/show_context.h"

// What a show makes sure of before it presents its numbers. Events run meanwhile.

namespace vantrell {

/// Points each number whose file is missing at the one that a search finds. The project does not
/// count as changed by that.
void FindMissingFiles(const ShowContext &context);

void WarnIfMissing(int number, const NumberRecord &record, const std::stop_token &stop);

/// Tells the user and answers false when the number needs a show page and has none.
bool CheckShowPage(int number, const NumberRecord &record, const std::stop_token &stop);

} // namespace vantrell
