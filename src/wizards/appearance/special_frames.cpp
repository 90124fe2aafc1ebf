#include "wizards/appearance/special_frames.h"

#include "core/number_text.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/files.h"
#include "script/command_text_edit.h"
#include "wizards/appearance/frame_parts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace vantrell {

namespace {

enum HideOption { HideNumber, HideScreen };

// A separator in any part of a question but the last would shift the parts after it.
FrameField *RefusingSeparator(FrameField *field)
{
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[^|]*"), field));
    return field;
}

void ShowCommandText(CommandTextEdit *editor, const QString &text)
{
    editor->SetText(text);
    editor->ColorMacroText();
}

void OpenCommandText(CommandTextEdit *editor, const QString &filter)
{
    if (const auto path = AskFileToOpen(filter))
        SkipOnFailure([&] { ShowCommandText(editor, ReadTextFile(*path)); });
}

void AddNote(KindFrame &frame, const QString &text)
{
    auto *note = new QLabel(text);
    note->setWordWrap(true);
    frame.AddWideRow(note);
}

void AddFileName(KindFrame &frame)
{
    FrameField *field = AddField(frame, 41, "File name");
    BindText(frame, &NumberRecord::File, field);
    QPushButton *change = MakeFrameButton("SSCommand4", "Change", "actions/open", [field] {
        if (const auto path = AskFileToOpen("*.*"))
            field->setText(*path);
    });
    change->setToolTip("Change other file");
    frame.AddRow(QString(), change);
}

} // namespace

KindFrame *MakeDelayFrame(const FrameContext &context)
{
    auto *frame = new KindFrame(FileKind::TimeDelay, "Delay", context);
    FrameField *seconds = MakeShortField(*frame, 22);
    frame->AddRow("Time delay", MakeRow({seconds, new QLabel("Second")}));
    const auto show = [seconds](const QString &file) {
        seconds->setText(NumberText(NumericValue(ParameterOf(file))));
    };
    frame->Bind(&NumberRecord::File, show, [seconds] { return seconds->text() + ".wai"; });
    BindText(*frame, &NumberRecord::RunLink, AddField(*frame, 44, "Run after delay"));
    return frame;
}

KindFrame *MakeWaitClickFrame(const FrameContext &context)
{
    auto *frame = new KindFrame(FileKind::WaitClick, "Click and Continue", context);
    AddPosition(*frame, {42, 43});
    return frame;
}

KindFrame *MakeInformationFrame(const FrameContext &context)
{
    auto *frame = new KindFrame(FileKind::Information, "Information Box", context);
    LinesField *content = AddLinesField(*frame, 21, "Content");
    frame->Bind(
        &NumberRecord::File,
        [content](const QString &file) { content->SetText(ParameterOf(file)); },
        [content] { return content->Text() + ".msg"; });
    QButtonGroup *marks = AddOptions(
        *frame, "SSOption2",
        {"No Mark", "Information mark", "Question mark ", "Exclamation mark", "Warning mark"});
    frame->Bind(
        &TextPageRecord::MessageIcon, [marks](int mark) { SelectOption(*marks, mark); },
        [marks] { return marks->checkedId(); });
    return frame;
}

KindFrame *MakeQuestionFrame(const FrameContext &context)
{
    auto *frame = new KindFrame(FileKind::Question, "Question Box", context);
    LinesField *ask = AddLinesField(*frame, 23, "Ask", u'|');
    FrameField *answer = RefusingSeparator(AddField(*frame, 24, "Answer"));
    FrameField *hint = RefusingSeparator(MakeField(*frame, 25));
    frame->AddRow("Hint", MakeRow({hint, new QLabel("Enter '?' for hint")}));
    FrameField *ifTrue = RefusingSeparator(AddField(*frame, 26, "If true, run:"));
    FrameField *ifFalse = AddField(*frame, 27, "If false, run:");

    const auto show = [=](const QString &text) {
        const auto question = QuestionRecord::FromText(text);
        ask->SetText(question.Ask);
        answer->setText(question.Answer);
        hint->setText(question.Hint);
        ifTrue->setText(question.IfTrue);
        ifFalse->setText(question.IfFalse);
    };
    frame->Bind(&TextPageRecord::QuestionText, show, [=] {
        return QuestionRecord{ask->Text(), answer->text(), hint->text(), ifTrue->text(),
                              ifFalse->text()}
            .ToText();
    });
    return frame;
}

KindFrame *MakeHideFrame(const FrameContext &context)
{
    auto *frame = new KindFrame(FileKind::Hide, "Hide", context);
    QButtonGroup *options = MakeOptions(*frame, "SSOption3", {"Hide number", "Hide screen"});
    FrameField *list = MakeField(*frame, 36);
    list->setAccessibleName("Hide number");
    frame->AddRow(options->button(HideNumber), list);
    frame->AddWideRow(options->button(HideScreen));
    // The sheet fills in the list that hides the screen; the wizard leaves the list as typed, so
    // that going back to "Hide number" hides what was typed.
    if (context.Host == AppearanceHost::Sheet)
        QObject::connect(options->button(HideScreen), &QAbstractButton::toggled, list,
                         [list](bool chosen) {
                             if (chosen)
                                 list->setText("0");
                         });

    const auto show = [=](const QString &file) {
        list->setText(ParameterOf(file));
        SelectOption(*options, NumericValue(list->text()) == 0 ? HideScreen : HideNumber);
    };
    frame->Bind(&NumberRecord::File, show, [=] {
        return (options->checkedId() == HideNumber ? list->text() : QString("0")) + ".hid";
    });
    return frame;
}

KindFrame *MakeCommandFrame(const FrameContext &context)
{
    auto *frame = new KindFrame(FileKind::Command, "Command", context);
    auto *editor = MakeNamed<CommandTextEdit>("TextMcr");
    const auto filter =
        context.ForHost<QString>("Txt document file|*.txt", "Txt Document file|*.txt");
    QPushButton *open = MakeFrameButton("SSCommand11", "Open", "actions/open",
                                        [=] { OpenCommandText(editor, filter); });
    open->setToolTip("Open other text file");
    AddNote(*frame, "Command            Run    Hide      Delay      IF     Value");
    frame->AddWideRow(editor);
    frame->AddWideRow(open);
    frame->Bind(&TextPageRecord::CommandText, std::bind_front(ShowCommandText, editor),
                std::bind_front(&CommandTextEdit::Text, editor));
    return frame;
}

KindFrame *MakeUnknownFrame(const FrameContext &context)
{
    auto *frame = new KindFrame(FileKind::Unknown, "Unknown Format", context);
    AddNote(*frame, "Unknown format. ");
    AddNote(*frame, "Please change the file path, if you want to.");
    if (context.Host == AppearanceHost::Wizard) {
        AddNote(*frame, "Please click back button ");
        return frame;
    }
    AddPosition(*frame, {39, 40}, &TwipsField::StrictValue);
    AddFileName(*frame);
    AddNote(*frame, "(If you want to make other changes go to Number Editing.)");
    return frame;
}

} // namespace vantrell
