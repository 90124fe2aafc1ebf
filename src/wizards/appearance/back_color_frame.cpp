#include "wizards/appearance/back_color_frame.h"

#include "core/gradient.h"
#include "core/number_text.h"
#include "platform/desktop/color_number.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/style_dialogs.h"
#include "wizards/appearance/frame_parts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QPainter>
#include <QPushButton>

namespace vantrell {

class BackgroundSample : public QFrame
{
public:
    BackgroundSample()
    {
        setFrameShape(StyledPanel);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    void SetBackground(const QColor &color, FadeFlags fade)
    {
        m_color = color;
        m_fade = fade;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_color);
        PaintGradient(painter, m_fade);
        drawFrame(&painter);
    }

private:
    QColor m_color;
    FadeFlags m_fade;
};

BackColorFrame::BackColorFrame(const FrameContext &context)
    : KindFrame(FileKind::BackColor, "Back Color", context),
      m_colorButton(MakeFrameButton("SSCommand8",
                                    context.ForHost<QString>("Background Color", "Color"),
                                    "actions/color", [this] { ChooseColor(); }))
{
    m_colorButton->setToolTip("Background color");
    AddRow("Single color", m_colorButton);
    AddFadeBoxes();
    if (context.Host == AppearanceHost::Sheet) {
        m_sample = MakeNamed<BackgroundSample>("Picture1");
        AddWideRow(m_sample);
    }
    Bind(&NumberRecord::File, std::bind_front(&BackColorFrame::SetFile, this),
         std::bind_front(&BackColorFrame::File, this));
}

void BackColorFrame::AddFadeBoxes()
{
    const QStringList captions{"Red", "Green", "Blue"};
    for (int index = 0; index < captions.size(); ++index) {
        m_fadeBoxes[index] = MakeNamed<QCheckBox>(IndexedName("SSribbon1", index), captions[index]);
        connect(m_fadeBoxes[index], &QCheckBox::toggled, this, &BackColorFrame::ShowBackground);
    }
    QHBoxLayout *row = MakeRow({m_fadeBoxes[0], m_fadeBoxes[1], m_fadeBoxes[2]});
    row->addStretch();
    AddRow("Fading", row);
}

FadeFlags BackColorFrame::Fade() const
{
    return {m_fadeBoxes[0]->isChecked(), m_fadeBoxes[1]->isChecked(), m_fadeBoxes[2]->isChecked()};
}

QString BackColorFrame::File() const
{
    return Fade().Any() ? FadeFileOf(Fade()) : QString::number(ColorNumberOf(m_color)) + ".cor";
}

void BackColorFrame::SetFile(const QString &file)
{
    const double number = RoundHalfEven(NumericValue(ParameterOf(file)));
    m_color = ColorFromNumber(number).value_or(QColor(Qt::lightGray));
    const FadeFlags fade = FadeFlagsOf(file);
    m_fadeBoxes[0]->setChecked(fade.Red);
    m_fadeBoxes[1]->setChecked(fade.Green);
    m_fadeBoxes[2]->setChecked(fade.Blue);
    ShowBackground();
}

void BackColorFrame::ChooseColor()
{
    if (const auto color = AskColor(m_color)) {
        m_color = *color;
        ShowBackground();
    }
}

void BackColorFrame::ShowBackground()
{
    QPalette colors = m_colorButton->palette();
    colors.setColor(QPalette::Button, m_color);
    colors.setColor(QPalette::ButtonText, qGray(m_color.rgb()) < 128 ? Qt::white : Qt::black);
    m_colorButton->setPalette(colors);
    if (m_sample)
        m_sample->SetBackground(m_color, Fade());
    emit Context().Events->BackgroundChanged(m_color, Fade());
}

} // namespace vantrell
