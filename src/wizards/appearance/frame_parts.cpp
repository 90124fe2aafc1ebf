#include "wizards/appearance/frame_parts.h"

#include "core/art.h"
#include "platform/desktop/controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

namespace vantrell {

namespace {

constexpr int ShortFieldWidth = 80;

template <typename Field>
Field *MakeNumberedField(const KindFrame &frame, int id)
{
    auto *field = MakeNamed<Field>(IndexedName("Text3", id));
    QObject::connect(field, &QLineEdit::returnPressed, frame.Context().Events,
                     &AppearanceEvents::EnterPressed);
    return field;
}

TwipsField *AddTwipsField(KindFrame &frame, int id, const QString &label, int NumberRecord::*twips,
                          int (TwipsField::*read)() const = &TwipsField::Value)
{
    auto *field = MakeNumberedField<TwipsField>(frame, id);
    field->setFixedWidth(ShortFieldWidth);
    frame.AddRow(label, field);
    frame.Bind(twips, std::bind_front(&TwipsField::SetValue, field), std::bind_front(read, field));
    return field;
}

} // namespace

FrameField *MakeField(const KindFrame &frame, int id)
{
    return MakeNumberedField<FrameField>(frame, id);
}

FrameField *MakeShortField(const KindFrame &frame, int id)
{
    FrameField *field = MakeField(frame, id);
    field->setFixedWidth(ShortFieldWidth);
    return field;
}

FrameField *AddField(KindFrame &frame, int id, const QString &label)
{
    FrameField *field = MakeField(frame, id);
    frame.AddRow(label, field);
    return field;
}

LinesField *AddLinesField(KindFrame &frame, int id, const QString &label,
                          std::optional<QChar> refused)
{
    auto *field = MakeNamed<LinesField>(IndexedName("Text3", id), refused);
    frame.AddRow(label, field);
    return field;
}

void AddPosition(KindFrame &frame, PositionIds ids, int (TwipsField::*read)() const)
{
    AddTwipsField(frame, ids.X, "X Position", &NumberRecord::Left, read);
    AddTwipsField(frame, ids.Y, "Y Position", &NumberRecord::Top, read);
}

void AddSize(KindFrame &frame, SizeIds ids)
{
    AppearanceEvents *events = frame.Context().Events;
    TwipsField *width = AddTwipsField(frame, ids.Width, "Width", &NumberRecord::Width);
    TwipsField *height = AddTwipsField(frame, ids.Height, "Height", &NumberRecord::Height);
    QPushButton *resize =
        MakeFrameButton(IndexedName("BtnReszie", ids.ResizeButton), "Resize", "actions/resize",
                        [events] { emit events->ResizeRequested(); });
    resize->setToolTip("Resize");
    frame.AddRow(QString(), resize);

    if (frame.Context().Host != AppearanceHost::Wizard)
        return;
    for (const TwipsField *field : {width, height}) {
        QObject::connect(field, &TextField::FocusLost, events, [=] {
            emit events->SizeEdited({width->Settle(), height->Settle()});
        });
    }
}

QButtonGroup *MakeOptions(KindFrame &frame, const QString &name, const QStringList &captions)
{
    auto *options = new QButtonGroup(&frame);
    for (int id = 0; id < captions.size(); ++id)
        options->addButton(MakeNamed<QRadioButton>(IndexedName(name, id), captions[id]), id);
    return options;
}

QButtonGroup *AddOptions(KindFrame &frame, const QString &name, const QStringList &captions)
{
    QButtonGroup *options = MakeOptions(frame, name, captions);
    for (QAbstractButton *option : options->buttons())
        frame.AddRow(QString(), option);
    return options;
}

void SelectOption(const QButtonGroup &options, int index)
{
    options.button(options.button(index) ? index : 0)->setChecked(true);
}

QPushButton *MakeFrameButton(const QString &name, const QString &caption, const QString &art,
                             std::function<void()> click)
{
    QPushButton *button = MakeButton(name, caption, std::move(click));
    button->setIcon(ArtIcon(art));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

QHBoxLayout *MakeRow(std::initializer_list<QWidget *> controls)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    for (QWidget *control : controls)
        row->addWidget(control);
    return row;
}

} // namespace vantrell
