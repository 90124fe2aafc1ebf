#include "workspace/program_files.h"

#include "core/file_kind.h"
#include "core/file_search.h"
#include "core/pseudo_files.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/program_layout.h"
#include "platform/desktop/programs.h"

namespace vantrell {

namespace {

struct SiblingEditor
{
    QString Name;
    QString Program;
};

SiblingEditor EditorOf(const QString &file)
{
    using enum FileKind;
    switch (FileKindOf(file)) {
    case Database:
        return {"Tablewright", "dwright.exe"};
    case Hypertext:
        return {"Hypertext", "hwright.exe"};
    case Text:
    case Word:
        return {"Textwright", "twright.exe"};
    case Image:
        return {"Paintwright", "pwright.exe"};
    case Music:
    case CdPlay:
    case Video:
        return {"Tunewright", "mwright.exe"};
    default:
        return {};
    }
}

} // namespace

QString EditorNameOf(const QString &file)
{
    return EditorOf(file).Name;
}

ProgramFiles::ProgramFiles(const QString &folder) : m_layout(folder) {}

QString ProgramFiles::SettingsFile() const
{
    return m_layout.SettingsFolder() + "velto.ini";
}

void ProgramFiles::ShowSibling(const QString &title, int number) const
{
    if (!ActivateByTitle(title))
        StartProgram(m_layout.ProgramFolder() + "lumora.exe", {QString::number(number)});
}

void ProgramFiles::EditInSibling(const QString &file) const
{
    const QString program = EditorOf(file).Program;
    if (program.isEmpty())
        return;
    const QString argument = FileKindOf(file) == FileKind::Database ? ParameterOf(file) : file;
    if (argument.isEmpty())
        throw Failure("The number names no database.");
    StartProgram(m_layout.ProgramFolder() + program, {argument});
}

void ProgramFiles::ShowHelp(const QString &helpFile) const
{
    QString path = m_layout.SharedFolder() + helpFile;
    const QString found = ResolveFile(path);
    StartProgram(m_layout.ProgramFolder() + "helvix.exe",
                 found.isEmpty() ? QStringList() : QStringList(found));
}

void ProgramFiles::ShowStartPage() const
{
    OpenDocument(m_layout.SharedFolder() + "help/start.htm");
}

} // namespace vantrell
