#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QToolButton;

namespace vantrell {

/// When a button of the tool bar can be pressed.
enum class ToolUse {
    Design,
    Run,
    Always,
    Choice, ///< in design mode; of all these buttons exactly one is down, at first the first
};

struct ToolRow
{
    QString Key;
    QString Caption;
    QString ToolTip;
    QString Art;
    ToolUse Use = ToolUse::Design;
    std::function<void()> Command;
};

/// Groups of buttons of one size, each with its caption under its picture.
class ToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit ToolBar(const std::vector<std::vector<ToolRow>> &groups);

    void SetRunMode(bool running);

private:
    struct Button
    {
        QToolButton *Control;
        ToolUse Use;
    };

    void AddButton(const ToolRow &row);
    void AddSeparator();
    void EvenOutButtons();

    std::vector<Button> m_buttons;
};

} // namespace vantrell
