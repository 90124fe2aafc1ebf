#include "workspace/program_files.h"

#include "core/file_kind.h"
#include "core/file_search.h"
#include "core/pseudo_files.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/paths.h"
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

ProgramFiles::ProgramFiles(const QString &folder) : m_folder(WithSeparator(folder)) {}

QString ProgramFiles::SettingsFile() const
{
    return m_folder + "velto.ini";
}

void ProgramFiles::ShowSibling(const QString &title, int number) const
{
    if (!ActivateByTitle(title))
        StartProgram(m_folder + "lumora.exe", {QString::number(number)});
}

void ProgramFiles::EditInSibling(const QString &file) const
{
    const QString program = EditorOf(file).Program;
    if (program.isEmpty())
        return;
    const QString argument = FileKindOf(file) == FileKind::Database ? ParameterOf(file) : file;
    if (argument.isEmpty())
        throw Failure("The number names no database.");
    StartProgram(m_folder + program, {argument});
}

void ProgramFiles::ShowHelp(const QString &helpFile) const
{
    QString path = m_folder + helpFile;
    const QString found = ResolveFile(path);
    StartProgram(m_folder + "helvix.exe", found.isEmpty() ? QStringList() : QStringList(found));
}

void ProgramFiles::ShowStartPage() const
{
    OpenDocument(m_folder + "help/start.htm");
}

} // namespace vantrell
