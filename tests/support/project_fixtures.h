#pragma once

#include <QByteArray>

namespace vantrell {

/// The text of a project file, in which each semicolon ends a field.
QByteArray ProjectFields(QByteArray text);

/// A project file of version 1 or 2 that holds a number of each kind, the same in both.
QByteArray EveryKindOfNumber(int version);

} // namespace vantrell
