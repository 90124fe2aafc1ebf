#include "wizards/appearance/kind_frame.h"

#include "platform/desktop/controls.h"

#include <QFormLayout>
#include <QLabel>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <algorithm>

namespace vantrell {

KindFrame::KindFrame(FileKind kind, const QString &caption, const FrameContext &context)
    : QGroupBox(caption), m_kind(kind), m_context(context), m_body(new QWidget),
      m_columns(new QHBoxLayout(m_body)), m_form(new QFormLayout)
{
    setObjectName(IndexedName("SSframe1", int(kind) - 1));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_body);
    m_columns->setSpacing(12);
    m_columns->addLayout(m_form, 1);
    m_form->setSpacing(6);
}

void KindFrame::AddRow(const QString &label, QWidget *field)
{
    auto *caption = new QLabel(label);
    caption->setBuddy(field);
    AddRow(caption, field);
}

void KindFrame::AddRow(const QString &label, QLayout *fields)
{
    m_form->addRow(AtLabelWidth(new QLabel(label)), fields);
}

void KindFrame::AddRow(QWidget *label, QWidget *field)
{
    m_form->addRow(AtLabelWidth(label), field);
}

void KindFrame::AddWideRow(QWidget *content)
{
    m_form->addRow(content);
}

void KindFrame::AddWideRow(QLayout *content)
{
    m_form->addRow(content);
}

void KindFrame::AddBesideForm(QWidget *column)
{
    m_columns->addWidget(column);
}

void KindFrame::Load(const NumberSettings &settings)
{
    for (const Binding &binding : m_bindings)
        SkipOnFailure([&] { binding.Load(settings); });
}

void KindFrame::LoadPath(const NumberSettings &settings)
{
    for (const Binding &binding : m_bindings) {
        if (binding.ShowsPath)
            SkipOnFailure([&] { binding.Load(settings); });
    }
}

std::optional<Failure> KindFrame::Store(NumberSettings &settings) const
{
    std::optional<Failure> first;
    for (const Binding &binding : m_bindings) {
        try {
            binding.Store(settings);
        } catch (const Failure &failure) {
            first = first.value_or(failure);
        }
    }
    return first;
}

// A caption may be a long path or a whole message. It is shortened, and never widens the frame.
QSize KindFrame::minimumSizeHint() const
{
    return layout()->totalMinimumSize();
}

void KindFrame::paintEvent(QPaintEvent *)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QFont bold = font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    option.text = option.fontMetrics.elidedText(option.text, Qt::ElideMiddle,
                                                contentsRect().width(), Qt::TextShowMnemonic);
    QStylePainter painter(this);
    painter.setFont(bold);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

QWidget *KindFrame::AtLabelWidth(QWidget *label) const
{
    constexpr QLatin1StringView LongestLabel("Run after delay ");
    const int width = fontMetrics().horizontalAdvance(LongestLabel);
    label->setMinimumWidth(std::max(width, label->sizeHint().width()));
    return label;
}

} // namespace vantrell
