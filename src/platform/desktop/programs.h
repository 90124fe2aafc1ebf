#pragma once

#include <QStringList>

namespace vantrell {

/// Starts a program and does not wait for it. No shell is involved. Throws Failure.
void StartProgram(const QString &path, const QStringList &arguments = {});

/// Shows a file in the program that the desktop has for its type. Throws Failure.
void OpenDocument(const QString &path);

/// Starts the first known system-information program that is installed. Throws Failure.
void StartSystemInformation();

/// Brings forward every window on the desktop whose title contains the text, letter case ignored.
/// False when there is none, or when the last one found is only a part of some other window.
bool ActivateByTitle(const QString &title);

/// Ends this program at once, with its windows and without waiting for its threads, plug-ins and
/// helper processes to wind down. Whatever is to outlive it must have been saved before.
[[noreturn]] void EndProgramAtOnce();

} // namespace vantrell
