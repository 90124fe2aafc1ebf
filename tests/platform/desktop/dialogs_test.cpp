#include "platform/desktop/failure.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/files.h"
#include "platform/desktop/printer.h"
#include "platform/desktop/style_dialogs.h"
#include "platform/desktop/waiting.h"
#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QListView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace vantrell {
namespace {

TEST(MessageBoxes, ShowTheIconAndButtonsOfTheirStyleNumber)
{
    ModalAnswers answers;
    for (const int number : {0, 4, 16, 32, 36, 48, 52, 54, 64, 292}) {
        answers.ExpectMessage("<b>one\ntwo", MessageStyle(number), "Title ");
        const auto pressed = ShowMessage("<b>one\rtwo", MessageStyle(number), "Title ");
        EXPECT_EQ(pressed == QMessageBox::No, number == 292);
    }
}

// Shows a box and works it, while it is on the screen, as a user would.
QMessageBox::StandardButton ShowAndWork(MessageStyle style,
                                        const std::function<void(QMessageBox &)> &work)
{
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        work(*box);
        if (box->isVisible())
            box->reject();
    });
    return ShowMessage("?", style, "Title");
}

TEST(MessageBoxes, AnswerEscOnlyWhereThereIsNoChoiceOfYesOrNo)
{
    const struct
    {
        MessageStyle Style;
        QMessageBox::StandardButton Esc;
    } rows[] = {
        {MessageStyle::Exclamation, QMessageBox::Ok},
        {MessageStyle::ExclamationTryAgain, QMessageBox::Cancel},
        {MessageStyle::PlainYesNo, QMessageBox::NoButton},
        {MessageStyle::QuestionYesNo, QMessageBox::NoButton},
        {MessageStyle::ExclamationYesNo, QMessageBox::NoButton},
        {MessageStyle::QuestionNoByDefault, QMessageBox::NoButton},
    };
    for (const auto &row : rows) {
        const bool mustAnswer = row.Esc == QMessageBox::NoButton;
        const auto answer = ShowAndWork(row.Style, [&](QMessageBox &box) {
            EXPECT_EQ(box.windowFlags().testFlag(Qt::WindowCloseButtonHint), !mustAnswer);
            QTest::keyClick(&box, Qt::Key_Escape);
            if (box.isVisible()) {
                EXPECT_FALSE(box.close());
                ButtonOf(box, QMessageBox::Yes)->click();
            }
        });
        EXPECT_EQ(answer, mustAnswer ? QMessageBox::Yes : row.Esc) << int(row.Style);
    }
}

TEST(MessageBoxes, OfferCancelTryAgainAndContinueInThisOrder)
{
    const auto answer = ShowAndWork(MessageStyle::ExclamationTryAgain, [](QMessageBox &box) {
        QList<QAbstractButton *> buttons = box.buttons();
        std::ranges::sort(buttons, {}, [&box](const QAbstractButton *button) {
            return button->mapTo(&box, QPoint()).x();
        });
        QStringList captions;
        for (const QAbstractButton *button : buttons)
            captions.append(button->text());
        EXPECT_EQ(captions, QStringList({"Cancel", "Try Again", "Continue"}));
        ButtonOf(box, QMessageBox::Retry)->click();
    });
    EXPECT_EQ(answer, QMessageBox::Retry);
}

TEST(ModalAnswers, FailATestOnAnUnexpectedBoxAndOnOneThatNeverCame)
{
    EXPECT_NONFATAL_FAILURE(
        {
            const ModalAnswers answers;
            ShowMessage("Surprise", MessageStyle::Plain);
        },
        "Surprise");
    EXPECT_NONFATAL_FAILURE(ModalAnswers().ExpectError(), "Never came");
}

TEST(Dialogs, AnswerTheChoiceOrNothingWhenCancelled)
{
    const ScratchFolder folder;
    ModalAnswers answers;
    answers.ExpectInput("Q&A", "Ask", "yes");
    EXPECT_EQ(AskText("Q&A", "Ask"), "yes");
    answers.ExpectInput("Q&A", "Ask", std::nullopt);
    EXPECT_FALSE(AskText("Q&A", "Ask"));
    answers.ExpectColor(Qt::red);
    EXPECT_EQ(AskColor(Qt::blue), QColor(Qt::red));
    answers.ExpectFont(std::nullopt);
    EXPECT_FALSE(AskFont({QFont(), Qt::blue}));

    folder.Write("v1.2/other");
    answers.ExpectSaveFile("Text|*.Txt", folder.Path("v1.2/note"));
    EXPECT_EQ(AskFileToSave("Text|*.Txt", ".txt"), folder.Path("v1.2/note.txt"));
}

TEST(FontDialog, ChangesTheFamilyOnlyWhenTheUserDoes)
{
    const FontChoice arial{QFont("Arial", 12), Qt::blue};
    ModalAnswers answers;
    answers.ExpectWindow("", [](QDialog &dialog) {
        EXPECT_EQ(static_cast<QFontDialog &>(dialog).currentFont().family(), "Liberation Sans");
        dialog.accept();
    });
    EXPECT_EQ(AskFont(arial).value().Font.family(), "Arial");
    answers.ExpectFont(QFont("Liberation Mono", 12));
    EXPECT_EQ(AskFont(arial).value().Font.family(), "Liberation Mono");
}

TEST(FileDialogs, TakeFilterTextsAndIgnoreLetterCase)
{
    EXPECT_EQ(NameFiltersOf("Same avi| *.avi|ALL|*.*|Text |*.txt;*.rtf|||"),
              QStringList({"Same avi (*.avi)", "ALL (*)", "Text (*.txt *.rtf)"}));
    EXPECT_EQ(NameFiltersOf("*.*"), QStringList{"*.* (*)"});

    const ScratchFolder folder;
    folder.Write("lower.shw");
    folder.Write("other.txt");
    ModalAnswers answers;
    answers.ExpectWindow("QFileDialog", [](QDialog &dialog) {
        const auto &list = Find<QListView>(dialog, "listView");
        EXPECT_TRUE(Eventually([&] {
            return list.model()->index(0, 0, list.rootIndex()).data() == "lower.shw"
                   && list.model()->rowCount(list.rootIndex()) == 1;
        }));
        dialog.reject();
    });
    EXPECT_FALSE(AskFileToOpen("Show|*.SHW", folder.Path()));
}

TEST(Waiting, AStopEndsASleepAndClosesABox)
{
    std::stop_source sleeping;
    QTimer::singleShot(0, [&] { sleeping.request_stop(); });
    EXPECT_FALSE(Sleep(std::chrono::duration<double>(1e300), sleeping.get_token()));
    EXPECT_TRUE(Sleep(1ms));

    std::stop_source asking;
    QTimer::singleShot(0, [&] { asking.request_stop(); });
    EXPECT_EQ(ShowMessage("?", MessageStyle::QuestionYesNo, {}, asking.get_token()),
              QMessageBox::NoButton);
    EXPECT_FALSE(AskText("Not even shown", {}, {}, asking.get_token()));
}

TEST(Printer, BreaksPagesAndFailsWhenItCannotPrint)
{
    const ScratchFolder folder;
    Printer(folder.Path("list.pdf")).PrintLines(QStringList(100, "line"));
    EXPECT_EQ(ReadFile(folder.Path("list.pdf")).count("/Type /Page\n"), 2);
    EXPECT_THROW(Printer(folder.Path("missing/list.pdf")).PrintLines({"line"}), Failure);
}

} // namespace
} // namespace vantrell
