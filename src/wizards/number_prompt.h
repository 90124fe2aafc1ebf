#pragma once

#include <QString>

#include <optional>

namespace vantrell {

/// Asks for a number, to be typed or made with step buttons. The question is the window's caption.
/// Empty when cancelled.
std::optional<double> AskNumber(const QString &question, const QString &proposal = {});

} // namespace vantrell
