#pragma once

#include "platform/desktop/failure.h"

#include <functional>

namespace vantrell {

/// The shared error box.
void ReportError(const Failure &failure);

/// Runs a step whose failure goes to the error box. Answers whether it succeeded.
bool ReportOnFailure(const std::function<void()> &step);

} // namespace vantrell
