#include "workspace/number_menu.h"

#include "core/error_box.h"
#include "core/project.h"
#include "platform/desktop/menus.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/programs.h"
#include "workspace/number_icons.h"
#include "workspace/program_files.h"

namespace vantrell {

namespace {

bool OffersOpening(FileKind kind)
{
    return LinksFile(kind) || kind == FileKind::CdPlay || kind == FileKind::Unknown;
}

} // namespace

NumberMenu::NumberMenu(Project &project, const ProgramFiles &files, QWidget *parent)
    : QMenu("Popup menu", parent), m_project(project), m_files(files)
{
    setObjectName("su_pop");
    AddMenuRows(*this, Rows());
}

void NumberMenu::PopUpFor(int number, Origin origin, QPoint globalPosition)
{
    m_pickedNumber = number;
    emit Picked(number);

    const qsizetype stackCount = StackOf(m_project.Table(), number).size();
    MenuItem(*this, "View_pop").setText(QString("Zoom in %1").arg(stackCount));
    MenuItem(*this, "View_pop").setVisible(origin == Origin::Icon && stackCount > 1);
    MenuItem(*this, "SuMove").setVisible(origin == Origin::Icon);

    const NumberRecord &record = m_project.Table().Numbers[number];
    const QString editor = EditorNameOf(record.File);
    MenuItem(*this, "ShowRun").setText(editor);
    MenuItem(*this, "ShowRun").setVisible(!editor.isEmpty());
    for (const char *name : {"dasi11", "spop3"})
        MenuItem(*this, name).setVisible(OffersOpening(record.Kind()));
    popup(globalPosition);
}

std::vector<MenuRow> NumberMenu::Rows()
{
    const auto onPicked = [this](void (NumberMenu::*command)(int)) {
        return [this, command] {
            if (m_project.Table().HasNumber(m_pickedNumber))
                (this->*command)(m_pickedNumber);
        };
    };
    return {
        {"View_pop", "&Zoom in", onPicked(&NumberMenu::ZoomRequested)},
        {"run_pop", "&Run this number", onPicked(&NumberMenu::RunRequested)},
        Separator("dasi51"),
        {"Edit_pop", "&Apperance", onPicked(&NumberMenu::AppearanceRequested)},
        {"spop0", "&Change file path", onPicked(&NumberMenu::ChangePathRequested)},
        Separator("dasi50"),
        {"SuMove", "&Move", onPicked(&NumberMenu::MoveRequested)},
        {"make_pop", "File &Numbering", onPicked(&NumberMenu::NumberingRequested)},
        {"spop2", "&Delete", onPicked(&NumberMenu::Delete)},
        Separator("dasi11"),
        {"ShowRun", "Link PG", onPicked(&NumberMenu::EditFile)},
        {"spop3", "Link OLE ", onPicked(&NumberMenu::OpenFile)},
    };
}

void NumberMenu::Delete(int number)
{
    emit AboutToDelete();
    if (ShowMessage("Do you want delete this number ? ", MessageStyle::QuestionYesNo, "Exclamation")
        != QMessageBox::Yes)
        return;
    m_project.Table().DeleteNumber(number);
    m_project.MarkChanged();
}

void NumberMenu::EditFile(int number)
{
    ReportOnFailure([&] { m_files.EditInSibling(m_project.Table().Numbers[number].File); });
}

void NumberMenu::OpenFile(int number)
{
    ReportOnFailure([&] { OpenDocument(m_project.Table().Numbers[number].File); });
}

} // namespace vantrell
