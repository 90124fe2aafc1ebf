#pragma once

#include "platform/desktop/program_layout.h"

namespace vantrell {

/// The sibling program that edits a file of this kind; empty when there is none.
QString EditorNameOf(const QString &file);

/// The program's own files: its settings, its help and its sibling programs.
/// Whatever starts a program throws Failure.
class ProgramFiles
{
public:
    /// The folder is the one that holds the program.
    explicit ProgramFiles(const QString &folder);

    QString SettingsFile() const;

    /// Brings the running program with this title forward, or else has the starter start it.
    void ShowSibling(const QString &title, int number) const;

    /// Opens a number's file in the sibling program of its kind, if there is one.
    void EditInSibling(const QString &file) const;

    /// The help file is named from the folder of the help.
    void ShowHelp(const QString &helpFile) const;

    void ShowStartPage() const;

private:
    ProgramLayout m_layout;
};

} // namespace vantrell
