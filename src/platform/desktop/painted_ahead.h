#pragma once

class QWidget;

namespace vantrell {

/// Has a window look as it will be painted from the moment that it appears, until it has painted
/// itself. For a window after which no events may run for a while, such as while a file is read
/// from a slow disk: the desktop would show a black box until then.
void PaintAhead(QWidget &window);

} // namespace vantrell
