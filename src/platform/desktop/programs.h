#pragma once

#include <QStringList>

namespace vantrell {

/// Starts a program and does not wait for it. No shell is involved. Throws Failure.
void StartProgram(const QString &path, const QStringList &arguments = {});

/// Shows a file in the program that the desktop has for its type. Throws Failure.
void OpenDocument(const QString &path);

} // namespace vantrell
