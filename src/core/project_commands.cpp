#include "core/project_commands.h"

#include "core/error_box.h"
#include "core/progress_dial.h"
#include "core/project.h"
#include "core/project_format.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/files.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/paths.h"

#include <QDir>

namespace vantrell {

namespace {

ProjectContents ReadContents(const QString &path, QWidget *dialOwner)
{
    if (!dialOwner)
        return ParseProject(ReadFile(path, LargestProject));
    ProgressDial dial(*dialOwner, path);
    const QByteArray bytes = ReadFile(path, LargestProject);
    return ParseProject(bytes, [&dial](double part) { dial.ShowProgress(10 + 90 * part); });
}

bool SaveUnder(Project &project, const QString &path)
{
    return ReportOnFailure([&] { WriteProject(project, path); });
}

} // namespace

bool ReadProject(Project &project, QString path, QWidget *dialOwner)
{
    project.NewProject();
    try {
        const QString file = RequireFile(path);
        ProjectContents contents = ReadContents(file, dialOwner);
        QDir::setCurrent(FolderOf(file));
        project.Adopt(std::move(contents.Table), contents.CanvasSize, file, contents.Encoding);
        return true;
    } catch (const NotAProject &failure) {
        ShowMessage(failure.Description(), MessageStyle::Exclamation, "Problem occurred!");
    } catch (const Failure &failure) {
        ShowMessage("Cannot understand file format. \rReason " + failure.Description(),
                    MessageStyle::Exclamation, "Problem occurred !");
    }
    return false;
}

void WriteProject(Project &project, const QString &path)
{
    WriteFile(path,
              FormatProject({project.Table(), project.StoredCanvasSize(), project.Encoding()}));
    project.MarkSaved(path);
}

bool SaveProject(Project &project)
{
    return project.Path().isEmpty() ? SaveProjectAs(project) : SaveUnder(project, project.Path());
}

bool SaveProjectAs(Project &project)
{
    const auto path = AskFileToSave("Tarnwick Vantrell|*.SHW", ".shw", project.Path());
    return path && SaveUnder(project, *path);
}

bool OfferToSave(Project &project, const QString &question, const std::stop_token &stop)
{
    if (project.Table().NumberCount == 0 || !project.ProjectModified())
        return true;
    return ShowMessage(question, MessageStyle::QuestionYesNo, "Question ", stop) != QMessageBox::Yes
           || SaveProject(project);
}

void OpenProjectCommand(Project &project, QWidget *dialOwner)
{
    if (!OfferToSave(project, "Save current working form?"))
        return;
    if (const auto path = AskFileToOpen("Tarnwick Vantrell File|*.SHW", project.Path()))
        ReadProject(project, *path, dialOwner);
}

} // namespace vantrell
