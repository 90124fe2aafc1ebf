#include "wizards/number_prompt.h"

#include "core/number_text.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/waiting.h"
#include "platform/desktop/windows.h"
#include "wizards/controls/fields.h"

#include <QDialog>
#include <QGridLayout>
#include <QPushButton>

#include <array>

namespace vantrell {

namespace {

constexpr QSize ClientSize(3540, 2145);
constexpr std::array Steps{1000, 100, 10, 1};
constexpr double CancelAnswer = -999;

class NumberPrompt : public QDialog
{
public:
    NumberPrompt(const QString &question, const QString &proposal);

    double Value() const { return NumericValue(m_field->text()); }

private:
    void AddStepButtons(QGridLayout &grid, int row, const QString &name, int sign);
    void Step(int amount);

    NumberField *m_field = MakeNamed<NumberField>("Text1");
};

NumberPrompt::NumberPrompt(const QString &question, const QString &proposal)
{
    setObjectName("SuPan");
    setWindowTitle(question);
    m_field->setFont(QFont(font().family(), 12));
    m_field->setText(proposal);
    QPushButton *ok = MakeButton("SSCommand3", "OK", [this] { accept(); });

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_field, 0, 0, 1, -1);
    AddStepButtons(*grid, 1, "SSCommand1", +1);
    AddStepButtons(*grid, 2, "SSCommand2", -1);
    grid->addWidget(ok, 3, 0, 1, 2);
    grid->addWidget(MakeButton("SSCommand4", "Cancel", [this] { reject(); }), 3, 2, 1, 2);
    ok->setDefault(true);

    FixFrame(*this, ClientSize, CloseBox::Hidden);
    CenterOnScreen(*this);
}

void NumberPrompt::AddStepButtons(QGridLayout &grid, int row, const QString &name, int sign)
{
    QFont font("Times New Roman");
    font.setPointSizeF(8.25);
    for (int index = 0; index < int(Steps.size()); ++index) {
        const int amount = sign * Steps[index];
        QPushButton *button = MakeButton(IndexedName(name, index), QString::asprintf("%+d", amount),
                                         [this, amount] { Step(amount); });
        button->setFont(font);
        button->setMinimumWidth(64);
        grid.addWidget(button, row, index);
    }
}

void NumberPrompt::Step(int amount)
{
    const double value = Value() + amount;
    if (amount > 0 || value >= 0)
        m_field->setText(NumberText(value));
}

} // namespace

std::optional<double> AskNumber(const QString &question, const QString &proposal)
{
    NumberPrompt prompt(question, proposal);
    if (RunModal(prompt) != QDialog::Accepted || prompt.Value() == CancelAnswer)
        return std::nullopt;
    return prompt.Value();
}

} // namespace vantrell
