#include "workspace/tool_bar.h"

#include "core/art.h"

#include <QBoxLayout>
#include <QFrame>
#include <QToolButton>

#include <algorithm>

namespace vantrell {

namespace {

// In pixels.
constexpr QSize SmallestButton(39, 52);
constexpr QSize PictureSize(32, 32);
constexpr int CaptionPadding = 8;

} // namespace

ToolBar::ToolBar(const std::vector<std::vector<ToolRow>> &groups)
{
    setObjectName("tbToolBar");
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    for (const std::vector<ToolRow> &group : groups) {
        if (!m_buttons.empty())
            AddSeparator();
        for (const ToolRow &tool : group)
            AddButton(tool);
    }
    EvenOutButtons();
}

void ToolBar::SetRunMode(bool running)
{
    for (const Button &button : m_buttons)
        button.Control->setEnabled(button.Use == ToolUse::Always
                                   || (button.Use == ToolUse::Run) == running);
}

void ToolBar::AddButton(const ToolRow &row)
{
    QToolButton *button = MakeArtButton(row.Key, "toolbar/" + row.Art, row.ToolTip, row.Command);
    button->setText(row.Caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(PictureSize);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCheckable(row.Use == ToolUse::Choice);
    button->setAutoExclusive(true);
    button->setChecked(std::none_of(m_buttons.begin(), m_buttons.end(), [](const Button &other) {
        return other.Control->isChecked();
    }));
    layout()->addWidget(button);
    m_buttons.push_back({button, row.Use});
}

void ToolBar::AddSeparator()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setForegroundRole(QPalette::Mid);
    layout()->addWidget(line);
}

void ToolBar::EvenOutButtons()
{
    QSize size = SmallestButton;
    for (const Button &button : m_buttons) {
        const int caption = fontMetrics().horizontalAdvance(button.Control->text());
        size = size.expandedTo({caption + CaptionPadding, button.Control->sizeHint().height()});
    }
    for (const Button &button : m_buttons)
        button.Control->setFixedSize(size);
    // The separators share the room of one more button.
    setFixedWidth(size.width() * int(m_buttons.size() + 1));
}

} // namespace vantrell
