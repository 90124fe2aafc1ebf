#include "editing/number_edit/number_edit.h"

#include "core/art.h"
#include "core/project.h"
#include "core/pseudo_files.h"
#include "editing/number_edit/number_order.h"
#include "editing/number_edit/page_fields.h"
#include "editing/number_edit/path_list.h"
#include "editing/question_box.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/windows.h"
#include "wizards/number_appender.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace vantrell {

namespace {

constexpr QSize ClientSize(7020, 4710);
constexpr QLatin1StringView SelectTheFile("Please, select the file.");

QString MarkedIfTooShort(const QString &path)
{
    return IsTooShort(path) ? DeletedFile + path : path;
}

void Refuse(const QString &text)
{
    ShowMessage(text, MessageStyle::Exclamation, "Information");
}

} // namespace

NumberEdit::NumberEdit(Project &project)
    : m_project(project), m_list(MakeNamed<PathList>("List1")),
      m_pages(MakeNamed<PageFields>("Frame1", project.Table(), *m_list))
{
    setObjectName("Proper2");
    setWindowTitle("Number Edit");

    auto *grid = new QGridLayout(this);
    grid->addLayout(MakeToolRow(), 0, 0, 1, 2);
    grid->addWidget(m_list, 1, 0);
    grid->addLayout(MakePageColumn(), 1, 1);
    grid->addWidget(MakeButton("Command1", "OK", [this] { accept(); }), 2, 0, 1, 2,
                    Qt::AlignHCenter);
    grid->setColumnStretch(0, 1);
    FixClientSize(*this, ClientSize);
    CenterOnScreen(*this);

    for (int number = 1; number <= project.Table().NumberCount; ++number)
        m_list->InsertPath(number, project.Table().Numbers[number].File);
    m_list->setCurrentRow(0);
    m_list->setFocus();
    connect(m_list, &PathList::Dragged, this, &NumberEdit::Move);
}

void NumberEdit::done(int result)
{
    NumberTable &table = m_project.Table();
    for (int number = 1; number <= table.NumberCount; ++number)
        table.Numbers[number].File = MarkedIfTooShort(m_list->Path(number));
    m_pages->StoreTotals();
    m_project.MarkChanged();
    QDialog::done(result);
}

QLayout *NumberEdit::MakeToolRow()
{
    struct Tool
    {
        const char *Art;
        const char *ToolTip;
        const char *Caption;
        void (NumberEdit::*Command)();
    };
    static constexpr Tool Tools[] = {
        {"actions/insert", "Insert", "Insert number", &NumberEdit::Insert},
        {"actions/delete", "Delete", "Delete number", &NumberEdit::Delete},
        {"actions/change_path", "Change", "Change file path", &NumberEdit::ChangePath},
        {"actions/check", "Check", "Check file path", &NumberEdit::CheckPaths},
    };

    auto *row = new QHBoxLayout;
    for (int index = 0; const Tool &tool : Tools) {
        row->addWidget(MakeArtButton(IndexedName("SS2", index + 1), tool.Art, tool.ToolTip,
                                     [this, command = tool.Command] {
                                         setCursor(Qt::WaitCursor);
                                         (this->*command)();
                                         unsetCursor();
                                     }));
        row->addWidget(MakeLabel(IndexedName("Label3", index++), tool.Caption), 1);
    }
    return row;
}

QLayout *NumberEdit::MakePageColumn()
{
    QLabel *note = MakeLabel(
        "Label3(4)", "Pages with same number will be displayed after prior page is erased.");
    note->setWordWrap(true);
    auto *column = new QVBoxLayout;
    column->addWidget(m_pages);
    column->addWidget(note);
    column->addStretch();
    return column;
}

void NumberEdit::Move(int from, int to)
{
    const QString question = QString("Do you want move %1 to %2 ?").arg(from).arg(to);
    if (ShowMessage(question, MessageStyle::QuestionYesNo, "Question") != QMessageBox::Yes)
        return;
    MoveNumber(m_project.Table(), from, to);
    m_list->MovePath(from, to);
    m_project.MarkChanged();
}

void NumberEdit::Insert()
{
    const int number = m_list->SelectedNumber();
    if (number == 0) {
        Refuse(SelectTheFile);
    } else if (const auto refusal = NumberRefusal(m_project.Table())) {
        refusal->Show();
    } else {
        InsertNumber(m_project.Table(), number);
        m_list->InsertPath(number, SelectTheFile);
        m_project.MarkChanged();
    }
}

void NumberEdit::Delete()
{
    if (ShowMessage("Select the number to delete ?", MessageStyle::ExclamationYesNo, "Question ")
        != QMessageBox::Yes)
        return;
    const int number = m_list->SelectedNumber();
    if (number == 0) {
        Refuse("Please, select the number to delete.");
        return;
    }

    m_project.Table().DeleteNumber(number);
    if (m_project.Table().HasNumber(number))
        m_list->SetPath(number, DeletedFile);
    else
        m_list->RemovePath(number);
    m_project.MarkChanged();
}

void NumberEdit::ChangePath()
{
    const int number = m_list->SelectedNumber();
    if (number == 0)
        Refuse(SelectTheFile);
    else if (ChangeFilePath(m_project, number))
        m_list->SetPath(number, m_project.Table().Numbers[number].File);
}

void NumberEdit::CheckPaths()
{
    for (int number = 1; number <= m_list->count(); ++number) {
        const QString path = MarkedIfTooShort(m_list->Path(number));
        m_list->SetPath(number, path);
        if (LinkedPathOf(path) && !FindLinkedPath(path)) {
            ShowMessage(
                QString("Cannot find %1th file.\rPlease, input the correct file name").arg(number),
                MessageStyle::ExclamationTryAgain, "Automatic File Adjustment System.");
        }
    }
    ShowMessage("File path search ended.", MessageStyle::Information, "Information");
}

} // namespace vantrell
