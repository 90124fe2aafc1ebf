#pragma once

#include "script/macro_values.h"

#include <QStringList>

namespace vantrell {

class Printer;

/// Shows lines in a modal window that can print them. Its OK button sets all variables to 0, so
/// that a preview leaves nothing behind.
void ShowList(const QStringList &lines, MacroValues &values, Printer &printer);

} // namespace vantrell
