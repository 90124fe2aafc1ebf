#include "platform/desktop/failure.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/files.h"
#include "platform/desktop/printer.h"
#include "platform/desktop/style_dialogs.h"
#include "platform/desktop/waiting.h"
#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/pipes.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest-spi.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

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

// Files whose names give no type, and a pipe that would never answer a read. Answers the files
// that a list shows.
QStringList WriteFilesOfNoKnownType(const ScratchFolder &folder)
{
    folder.Write("notes", "<html><body>");
    folder.Write("song.wmx", "RIFF");
    EXPECT_EQ(mkfifo(folder.Path("pipe").toLocal8Bit(), 0600), 0);
    return {"notes", "song.wmx"};
}

// The files of a folder that anything has opened since it began to watch.
class OpenedFiles
{
public:
    explicit OpenedFiles(const QString &folder) : m_watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(m_watch, folder.toLocal8Bit(), IN_OPEN);
    }
    ~OpenedFiles() { close(m_watch); }
    OpenedFiles(const OpenedFiles &) = delete;
    OpenedFiles &operator=(const OpenedFiles &) = delete;

    QStringList Names() const
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size = 0; (size = read(m_watch, buffer, sizeof buffer)) > 0;) {
            for (const char *at = buffer; at < buffer + size;) {
                inotify_event event{};
                std::memcpy(&event, at, sizeof event);
                if (event.len > 0 && !(event.mask & IN_ISDIR))
                    names.append(at + sizeof event);
                at += sizeof event + event.len;
            }
        }
        return names;
    }

private:
    int m_watch;
};

// Waits for the names of a folder's files in a list, and asks for each one's icon and type as
// a view does that shows them.
void ShowEveryFile(const QAbstractItemModel &model, const QModelIndex &folder,
                   const QStringList &names)
{
    const auto listed = [&] {
        QStringList shown;
        for (int row = 0; row < model.rowCount(folder); ++row)
            shown.append(model.index(row, 0, folder).data().toString());
        shown.sort();
        return shown;
    };
    ASSERT_TRUE(Eventually([&] { return listed() == names; })) << listed().join(' ');
    constexpr int TypeColumn = 2;
    for (int row = 0; row < model.rowCount(folder); ++row) {
        EXPECT_FALSE(model.index(row, 0, folder).data(Qt::DecorationRole).isNull());
        EXPECT_FALSE(model.index(row, TypeColumn, folder).data().toString().isEmpty());
    }
}

void ShowEveryFile(const QListView &list, const QStringList &names)
{
    ShowEveryFile(*list.model(), list.rootIndex(), names);
}

TEST(FileDialogs, TypeFilesByTheirNamesAndReadNoneOfThem)
{
    const ScratchFolder folder;
    const QStringList names = WriteFilesOfNoKnownType(folder);
    const OpenedFiles opened(folder.Path());
    ModalAnswers answers;
    for (int saving = 0; saving < 2; ++saving) {
        answers.ExpectWindow("QFileDialog", [&](QDialog &dialog) {
            ShowEveryFile(Find<QListView>(dialog, "listView"), names);
            dialog.reject();
        });
        EXPECT_FALSE(saving ? AskFileToSave("All|*.*", ".txt", folder.Path("new"))
                            : AskFileToOpen("All|*.*", folder.Path("notes")));
    }
    EXPECT_EQ(opened.Names(), QStringList());
}

TEST(Printer, ItsDialogTypesFilesByTheirNamesAndReadsNoneOfThem)
{
    const ScratchFolder folder;
    const QStringList names = WriteFilesOfNoKnownType(folder);
    const OpenedFiles opened(folder.Path());
    Printer printer(folder.Path("printed.pdf"));
    ModalAnswers answers;
    answers.ExpectWindow("", [&](QDialog &dialog) {
        // The name of the file to print into is completed from a list of the files.
        auto &name = Find<QLineEdit>(dialog, "filename");
        name.clear();
        QTest::keyClicks(&name, folder.Path());
        const auto &files = dynamic_cast<const QFileSystemModel &>(*name.completer()->model());
        ShowEveryFile(files, files.index(folder.Path()), names);
        // Its button for choosing the file opens a file dialog of Qt's own.
        answers.ExpectWindow("QFileDialog", [&](QDialog &browser) {
            ShowEveryFile(Find<QListView>(browser, "listView"), names);
            browser.reject();
        });
        Find<QToolButton>(dialog, "fileBrowser").click();
        dialog.reject();
    });
    EXPECT_FALSE(printer.Choose());
    EXPECT_EQ(opened.Names(), QStringList());
}

TEST(Printer, AsksForTheFileEachTimeOnceTheUserChoseToPrintIntoOne)
{
    const ScratchFolder folder;
    const QString chosen = folder.Path("chosen.pdf");
    const auto printedInto = [](const QString &path) { return ReadFile(path).startsWith("%PDF"); };
    Printer printer(folder.Path("default.pdf"));
    ModalAnswers answers;
    // The print dialog asks for the name itself, so the print that follows it asks no more.
    answers.ExpectWindow("", [&](QDialog &dialog) {
        Find<QLineEdit>(dialog, "filename").setText(chosen);
        dialog.accept();
    });
    ASSERT_TRUE(printer.Choose());
    printer.PrintLines({"line"});
    ASSERT_TRUE(printedInto(chosen));

    folder.Write("chosen.pdf", "kept");
    const QString filter = "PDF file|*.pdf";
    const auto replacing = TextContaining("already exists");
    const QImage picture(8, 8, QImage::Format_RGB32);
    answers.ExpectSaveFile(filter, std::nullopt, chosen);
    printer.PrintPicture(picture);
    answers.ExpectSaveFile(filter, chosen, chosen);
    answers.ExpectMessage(replacing, MessageStyle(308), "Print to File", QMessageBox::No);
    printer.PrintPicture(picture);
    EXPECT_EQ(ReadFile(chosen), "kept");
    answers.ExpectSaveFile(filter, chosen, chosen);
    answers.ExpectMessage(replacing, MessageStyle(308), "Print to File", QMessageBox::Yes);
    printer.PrintPicture(picture);
    EXPECT_TRUE(printedInto(chosen));

    answers.ExpectSaveFile(filter, folder.Path("other"), chosen);
    printer.PrintLines({"line"});
    EXPECT_TRUE(printedInto(folder.Path("other.pdf")));
    answers.ExpectSaveFile(filter, std::nullopt, folder.Path("other.pdf"));
    printer.PrintLines({"line"});
    EXPECT_FALSE(QFile::exists(folder.Path("default.pdf")));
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

TEST(Printer, PrintsIntoARegularFileAloneAndLeavesADeviceAsItIs)
{
    const ScratchFolder folder;
    const QString device = SystemDevice("null", folder.Path());
    ASSERT_FALSE(device.isEmpty());
    QFile::link(device, folder.Path("null.pdf"));
    for (const QString &target : {device, folder.Path("null.pdf")}) {
        EXPECT_THROW(Printer(target).PrintLines({"line"}), Failure) << target;
        struct stat status = {};
        EXPECT_EQ(stat(QFile::encodeName(target).constData(), &status), 0) << target;
        EXPECT_TRUE(S_ISCHR(status.st_mode)) << target;
    }
}

} // namespace
} // namespace vantrell
