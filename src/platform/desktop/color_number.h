#pragma once

#include <QColor>

#include <optional>

namespace vantrell {

/// A colour number has red in the low byte, then green, then blue. Others are no colour.
std::optional<QColor> ColorFromNumber(double number);

int ColorNumberOf(const QColor &color);

} // namespace vantrell
