#pragma once

#include <QCursor>
#include <QString>

namespace vantrell {

/// What a press on the board does.
enum class ClickMode { Numbering, QuickNumbering, FolderNumbering, Move };

/// What the board's tool tip and the status bar say of a mode.
QString HintOf(ClickMode mode);

QCursor PointerOf(ClickMode mode);

} // namespace vantrell
