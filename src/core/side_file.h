#pragma once

#include <QColor>

#include <optional>

namespace vantrell {

/// The path of the file that holds a rich-text file's background colour: ".log" for ".rtf".
QString SideFileOf(const QString &richTextFile);

/// White without a side file; nothing when it is empty, unreadable or names no colour.
std::optional<QColor> ReadRtfBackColor(const QString &richTextFile);

} // namespace vantrell
