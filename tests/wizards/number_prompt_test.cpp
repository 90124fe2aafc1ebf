#include "wizards/number_prompt.h"

#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace vantrell {

TEST(NumberPrompt, AnswersWhatWasTypedAndStepped)
{
    const struct
    {
        QString Typed;
        QStringList Buttons;
        std::optional<double> Answer;
    } rows[] = {
        {"", {}, 0},
        {"a7.5:z", {"SSCommand1(3)", "SSCommand1(0)"}, 1008.5},
        {"5", {"SSCommand2(2)"}, 5},
        {"10", {"SSCommand2(2)"}, 0},
        {"-30", {"SSCommand2(3)", "SSCommand1(2)"}, -20},
        {"-999", {}, std::nullopt},
    };
    for (const auto &row : rows) {
        ModalAnswers answers;
        answers.ExpectWindow("SuPan", [&row](QDialog &prompt) {
            QTest::keyClicks(&Find(prompt, "Text1"), row.Typed);
            for (const QString &button : row.Buttons)
                Press(prompt, button);
            QTest::keyClick(&Find(prompt, "Text1"), Qt::Key_Return);
        });
        EXPECT_EQ(AskNumber("How many ?"), row.Answer) << row.Typed;
    }
}

TEST(NumberPrompt, EscapeCancelsWhateverTheFieldHolds)
{
    ModalAnswers answers;
    answers.ExpectWindow("SuPan", [](QDialog &prompt) {
        EXPECT_EQ(Find<QLineEdit>(prompt, "Text1").text(), "1");
        QTest::keyClick(&prompt, Qt::Key_Escape);
    });
    EXPECT_EQ(AskNumber("How many ?", "1"), std::nullopt);
}

} // namespace vantrell
