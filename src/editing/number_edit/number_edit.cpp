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

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <iterator>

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

    PlaceTools();
    PlaceControl(*this, m_list, {120, 510, 4365, 3180});
    PlaceControl(*this, m_pages, {4650, 510, 2205, 2505});
    QLabel *note = MakeLabel(
        "Label3(4)", "Pages with same number will be displayed after prior page is erased.");
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(*this, note, {4620, 3030, 2445, 810});
    PlaceControl(*this, MakeButton("Command1", "OK", [this] { accept(); }),
                 {2820, 4050, 1500, 340});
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

void NumberEdit::PlaceTools()
{
    struct Tool
    {
        const char *Art;
        const char *ToolTip;
        const char *Caption;
        int Left;
        int CaptionLeft;
        void (NumberEdit::*Command)();
    };
    static constexpr Tool Tools[] = {
        {"actions/insert", "Insert", "Insert number", 150, 570, &NumberEdit::Insert},
        {"actions/delete", "Delete", "Delete number", 1620, 2040, &NumberEdit::Delete},
        {"actions/change_path", "Change", "Change file path", 3150, 3540, &NumberEdit::ChangePath},
        {"actions/check", "Check", "Check file path", 4860, 5280, &NumberEdit::CheckPaths},
    };
    constexpr int ButtonSize = 320;

    // The captions are smaller than the other text, to fit between the buttons.
    QFont captionFont = font();
    captionFont.setPointSizeF(8.25);
    for (int index = 0; const Tool &tool : Tools) {
        QToolButton *button = MakeArtButton(IndexedName("SS2", index + 1), tool.Art, tool.ToolTip,
                                            [this, command = tool.Command] {
                                                setCursor(Qt::WaitCursor);
                                                (this->*command)();
                                                unsetCursor();
                                            });
        PlaceControl(*this, button, {tool.Left, 90, ButtonSize, ButtonSize});
        const int nextLeft =
            index + 1 < int(std::size(Tools)) ? Tools[index + 1].Left : ClientSize.width();
        QLabel *caption = MakeLabel(IndexedName("Label3", index++), tool.Caption);
        caption->setFont(captionFont);
        PlaceControl(*this, caption, {tool.CaptionLeft, 120, nextLeft - tool.CaptionLeft, 240});
    }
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
