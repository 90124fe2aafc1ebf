#include "wizards/appearance/frame_parts.h"

#include "core/art.h"
#include "core/number_text.h"
#include "platform/desktop/controls.h"
#include "platform/pictures/effects/effect_names.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace vantrell {

namespace {

constexpr int SlowestSpeed = 200;
constexpr int VolumeSteps = 10;
constexpr int VolumePerStep = 10;
constexpr int TwipsFieldWidth = 80;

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
    field->setFixedWidth(TwipsFieldWidth);
    frame.Form().addRow(label, field);
    frame.Bind(twips, std::bind_front(&TwipsField::SetValue, field), std::bind_front(read, field));
    return field;
}

// A column for AddBesideForm(), with a heading.
QWidget *MakeColumn(const QString &heading)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins({});
    if (!heading.isEmpty())
        layout->addWidget(new QLabel(heading));
    return column;
}

QSlider *AddSpeedSlider(KindFrame &frame, const QString &name)
{
    auto *slider = MakeNamed<QSlider>(name, Qt::Horizontal);
    slider->setRange(0, SlowestSpeed);
    slider->setAccessibleName("Speed");
    QHBoxLayout *ends = MakeRow({new QLabel("Speed Fast")});
    ends->addWidget(new QLabel("Slow"), 1, Qt::AlignRight);
    frame.Form().addRow(ends);
    frame.Form().addRow(slider);
    frame.Bind(&NumberRecord::Speed, std::bind_front(&QSlider::setValue, slider),
               std::bind_front(&QSlider::value, slider));
    QObject::connect(slider, &QSlider::valueChanged, frame.Context().Events,
                     &AppearanceEvents::SpeedChanged);
    return slider;
}

} // namespace

FrameField *MakeField(const KindFrame &frame, int id)
{
    return MakeNumberedField<FrameField>(frame, id);
}

FrameField *AddField(KindFrame &frame, int id, const QString &label)
{
    FrameField *field = MakeField(frame, id);
    frame.Form().addRow(label, field);
    return field;
}

LinesField *AddLinesField(KindFrame &frame, int id, const QString &label,
                          std::optional<QChar> refused)
{
    auto *field = MakeNamed<LinesField>(IndexedName("Text3", id), refused);
    frame.Form().addRow(label, field);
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
    frame.Form().addRow(QString(), resize);

    if (frame.Context().Host != AppearanceHost::Wizard)
        return;
    for (const TwipsField *field : {width, height}) {
        QObject::connect(field, &TextField::FocusLost, events, [=] {
            emit events->SizeEdited({width->Settle(), height->Settle()});
        });
    }
}

void AddTransition(KindFrame &frame, const QString &sliderName, const QString &listLabel)
{
    QSlider *slider = AddSpeedSlider(frame, sliderName);
    QListWidget *list = frame.Context().EffectList;
    QWidget *column = MakeColumn(listLabel);
    column->setFixedWidth(list->width());
    frame.AddBesideForm(column);

    const auto show = [=](int effect) {
        column->layout()->addWidget(list);
        list->show();
        QWidget::setTabOrder(slider, list);
        // An effect outside the list plays as the last one does: not at all.
        list->setCurrentRow(effect >= 0 && effect < EffectCount ? effect : EffectCount - 1);
    };
    frame.Bind(&NumberRecord::Effect, show, std::bind_front(&QListWidget::currentRow, list));
}

void AddVolume(KindFrame &frame, int id)
{
    auto *slider = MakeNamed<QSlider>(IndexedName("VSlider", id), Qt::Vertical);
    slider->setRange(0, VolumeSteps);
    slider->setPageStep(1);
    slider->setInvertedAppearance(true);
    slider->setInvertedControls(true);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setAccessibleName("Volume size");
    QWidget *column = MakeColumn("Volume size");
    column->layout()->addWidget(slider);
    column->layout()->setAlignment(slider, Qt::AlignHCenter);
    frame.AddBesideForm(column);

    const auto show = [slider](int volume) {
        slider->setValue(ClampToInt16(VolumeSteps - double(volume) / VolumePerStep));
    };
    const auto read = [slider] { return (VolumeSteps - slider->value()) * VolumePerStep; };
    frame.Bind(&NumberRecord::Volume, show, read);
    AppearanceEvents *events = frame.Context().Events;
    QObject::connect(slider, &QSlider::valueChanged, events,
                     [=] { emit events->VolumeChanged(read()); });
}

QButtonGroup *AddOptions(KindFrame &frame, const QString &name, const QStringList &captions)
{
    auto *options = new QButtonGroup(&frame);
    for (int index = 0; index < captions.size(); ++index) {
        auto *option = MakeNamed<QRadioButton>(IndexedName(name, index), captions[index]);
        options->addButton(option, index);
        frame.Form().addRow(QString(), option);
    }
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
