#include "editing/question_box.h"

#include "core/art.h"
#include "core/number_text.h"
#include "core/project.h"
#include "core/pseudo_files.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/paths.h"
#include "platform/desktop/waiting.h"
#include "platform/desktop/windows.h"
#include "wizards/controls/fields.h"
#include "wizards/media_filter.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vantrell {

namespace {

constexpr QSize RangeBoxSize(4200, 1800);
constexpr QSize PathBoxSize(7200, 1800);

class QuestionBox : public QDialog
{
public:
    QuestionBox(const QString &frameName, const QString &frameCaption);

    void Add(QWidget *control) { m_row->addWidget(control); }
    /// True on OK.
    bool Ask(QSize clientSize);

private:
    QVBoxLayout *m_column = new QVBoxLayout(this);
    QHBoxLayout *m_row = new QHBoxLayout;
};

QuestionBox::QuestionBox(const QString &frameName, const QString &frameCaption)
{
    setObjectName("Common_Box");
    setWindowTitle("Question ");
    auto *frame = MakeNamed<QGroupBox>(frameName, frameCaption);
    frame->setLayout(m_row);
    m_column->addWidget(frame);
}

bool QuestionBox::Ask(QSize clientSize)
{
    QPushButton *ok = MakeButton("OK", "OK", [this] { accept(); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(MakeButton("NO", "Cancel", [this] { reject(); }));
    m_column->addLayout(buttons);
    ok->setDefault(true);

    FixFrame(*this, clientSize);
    CenterOnScreen(*this);
    return RunModal(*this) == Accepted;
}

int NumberIn(const QLineEdit &field)
{
    return ClampToInt16(NumericValue(field.text()));
}

void ChooseFile(QLineEdit &field)
{
    const QString path = field.text();
    const QString ending = path.mid(path.indexOf('.') + 1);
    const QString filter = "Same File " + ending + "| *." + ending + '|' + MediaFilter();
    if (const auto chosen = AskFileToOpen(filter, FindFile(path).value_or(QString())))
        field.setText(*chosen);
}

std::optional<QString> AskPath(const QString &path)
{
    QuestionBox box("SSFrame1(2)", "Change path");
    auto *field = MakeNamed<TextField>("Text3", path);
    QPushButton *change = MakeButton("SSCommand3", "Change", [field] { ChooseFile(*field); });
    change->setIcon(ArtIcon("actions/open"));
    change->setToolTip("Change other file");
    box.Add(field);
    box.Add(change);
    if (!box.Ask(PathBoxSize))
        return std::nullopt;
    return field->text();
}

} // namespace

std::optional<PartialRun> AskPartialRun(int numberCount)
{
    QuestionBox box("SSFrame1(1)", "Partial run.");
    auto *from = MakeNamed<NumberField>("Text2(0)", "1");
    auto *to = MakeNamed<NumberField>("Text2(1)", QString::number(numberCount));
    box.Add(MakeLabel("Label1(4)", "From"));
    box.Add(from);
    box.Add(MakeLabel("Label1(5)", "To"));
    box.Add(to);
    if (!box.Ask(RangeBoxSize))
        return std::nullopt;
    return PartialRun{NumberIn(*from), NumberIn(*to)};
}

bool ChangeFilePath(Project &project, int number)
{
    const auto path = AskPath(project.Table().Numbers[number].File);
    if (path && !path->isEmpty()) {
        project.Table().Numbers[number].File = IsTooShort(*path) ? DeletedFile : *path;
        project.MarkChanged();
    }
    return path.has_value();
}

} // namespace vantrell
