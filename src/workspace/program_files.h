#pragma once

#include <QString>

namespace vantrell {

/// The sibling program that edits a file of this kind; empty when there is none.
QString EditorNameOf(const QString &file);

/// The files in the program's own folder: its settings, its help and its sibling programs.
/// Whatever starts a program throws Failure.
class ProgramFiles
{
public:
    explicit ProgramFiles(const QString &folder);

    QString SettingsFile() const;

    /// Brings the running program with this title forward, or else has the starter start it.
    void ShowSibling(const QString &title, int number) const;

    /// Opens a number's file in the sibling program of its kind, if there is one.
    void EditInSibling(const QString &file) const;

    /// The help file is named from the program's folder.
    void ShowHelp(const QString &helpFile) const;

    void ShowStartPage() const;

private:
    QString m_folder;
};

} // namespace vantrell
