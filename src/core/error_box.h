#pragma once

#include "platform/desktop/failure.h"

#include <functional>
#include <stop_token>

namespace vantrell {

/// The shared error box.
void ReportError(const Failure &failure, const std::stop_token &stop = {});

/// Runs a step whose failure goes to the error box. Answers whether it succeeded.
bool ReportOnFailure(const std::function<void()> &step, const std::stop_token &stop = {});

} // namespace vantrell
