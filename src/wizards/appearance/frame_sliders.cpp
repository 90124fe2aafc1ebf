#include "wizards/appearance/frame_sliders.h"

#include "core/number_text.h"
#include "platform/desktop/controls.h"
#include "platform/pictures/effects/effect_names.h"
#include "wizards/appearance/frame_parts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QStylePainter>

namespace vantrell {

namespace {

constexpr int SlowestSpeed = 200;
constexpr int VolumeSteps = 10;
constexpr int VolumePerStep = 10;

// Its positions count down from the top, which is the loudest.
class VolumeSlider : public QSlider
{
public:
    VolumeSlider() : QSlider(Qt::Vertical)
    {
        setRange(0, VolumeSteps);
        setPageStep(1);
        setInvertedAppearance(true);
        setInvertedControls(true);
        setTickPosition(TicksBothSides);
        setAccessibleName("Volume size");
    }

    int Volume() const { return (VolumeSteps - value()) * VolumePerStep; }
    void SetVolume(int volume)
    {
        setValue(ClampToInt16(VolumeSteps - double(volume) / VolumePerStep));
    }

protected:
    // Drawn as a slider that counts up, so that the groove fills as the sound gets louder.
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        option.upsideDown = !option.upsideDown;
        option.sliderPosition = option.sliderValue = VolumeSteps - sliderPosition();
        QStylePainter(this).drawComplexControl(QStyle::CC_Slider, option);
    }
};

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
    ends->setContentsMargins(0, 10, 0, 0);
    frame.AddWideRow(ends);
    frame.AddWideRow(slider);
    frame.Bind(&NumberRecord::Speed, std::bind_front(&QSlider::setValue, slider),
               std::bind_front(&QSlider::value, slider));
    QObject::connect(slider, &QSlider::valueChanged, frame.Context().Events,
                     &AppearanceEvents::SpeedChanged);
    return slider;
}

} // namespace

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
        list->scrollToItem(list->currentItem(), QAbstractItemView::PositionAtCenter);
    };
    frame.Bind(&NumberRecord::Effect, show, std::bind_front(&QListWidget::currentRow, list));
}

void AddVolume(KindFrame &frame, int id)
{
    auto *slider = MakeNamed<VolumeSlider>(IndexedName("VSlider", id));
    QWidget *column = MakeColumn("Volume size");
    column->layout()->addWidget(slider);
    column->layout()->setAlignment(slider, Qt::AlignHCenter);
    frame.AddBesideForm(column);

    frame.Bind(&NumberRecord::Volume, std::bind_front(&VolumeSlider::SetVolume, slider),
               std::bind_front(&VolumeSlider::Volume, slider));
    AppearanceEvents *events = frame.Context().Events;
    QObject::connect(slider, &QSlider::valueChanged, events,
                     [=] { emit events->VolumeChanged(slider->Volume()); });
}

} // namespace vantrell
