#pragma once

#include <QStringList>

#include <optional>

// A filter is descriptions and pattern lists in turn: "Text|*.txt;*.rtf|All|*.*". Patterns
// ignore letter case. A cancelled dialog answers nothing.

namespace vantrell {

/// The dialog starts on `lastPath`, or else in the current folder.
std::optional<QString> AskFileToOpen(const QString &filter, const QString &lastPath = {},
                                     const QString &title = "Open");

/// A name typed without an ending gets `ending`, such as ".txt". Replacing a file asks first.
std::optional<QString> AskFileToSave(const QString &filter, const QString &ending,
                                     const QString &lastPath = {},
                                     const QString &title = "Save As");

/// The patterns of a list such as "*.txt;*.rtf" as Qt wants them.
QStringList PatternsOf(const QString &list);

/// A filter as Qt wants it: "Text (*.txt *.rtf)", "All (*)".
QStringList NameFiltersOf(const QString &filter);

} // namespace vantrell
