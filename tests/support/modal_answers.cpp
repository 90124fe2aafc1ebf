#include "support/modal_answers.h"

#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/files.h"
#include "support/printers.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

namespace vantrell {

namespace {

// The style number that a box shows, worked out from its icon and its buttons.
int StyleOf(const QMessageBox &box)
{
    static const QMap<QMessageBox::Icon, int> icons{{QMessageBox::Critical, 16},
                                                    {QMessageBox::Question, 32},
                                                    {QMessageBox::Warning, 48},
                                                    {QMessageBox::Information, 64}};
    static const QMap<QString, int> buttonSets{
        {"OK", 0}, {"No,Yes", 4}, {"Cancel,Continue,Try Again", 6}};
    QStringList captions;
    for (const QAbstractButton *button : box.buttons())
        captions.append(button->text().remove('&'));
    captions.sort();
    const bool noIsDefault = box.standardButton(box.defaultButton()) == QMessageBox::No;
    return icons.value(box.icon()) + buttonSets.value(captions.join(','), -1)
           + (noIsDefault ? 256 : 0);
}

QString Describe(const QDialog &dialog)
{
    const auto *box = qobject_cast<const QMessageBox *>(&dialog);
    return QStringList{dialog.metaObject()->className(), dialog.objectName(), dialog.windowTitle(),
                       box ? box->text() : QString()}
        .join(" | ");
}

} // namespace

ModalAnswers::ModalAnswers()
{
    qApp->installEventFilter(this);
}

ModalAnswers::~ModalAnswers()
{
    for (const Expectation &expectation : m_expected)
        ADD_FAILURE() << "Never came: " << expectation.Description;
}

template <typename Box>
void ModalAnswers::Expect(const QString &description, std::function<void(Box &)> answer)
{
    m_expected.push_back({description, [answer](QDialog &dialog) {
                              auto *box = qobject_cast<Box *>(&dialog);
                              if (box)
                                  answer(*box);
                              return box != nullptr;
                          }});
}

void ModalAnswers::ExpectMessage(const Text &text, MessageStyle style, const QString &title,
                                 std::optional<QMessageBox::StandardButton> answer)
{
    Expect<QMessageBox>("message titled " + title, [=](QMessageBox &box) {
        EXPECT_THAT(box.text(), text);
        EXPECT_EQ(box.windowTitle(), title.isEmpty() ? QApplication::applicationName() : title);
        EXPECT_EQ(StyleOf(box), int(style)) << box.text();
        QAbstractButton *button = answer ? ButtonOf(box, *answer) : nullptr;
        (button ? button : box.defaultButton())->click();
    });
}

void ModalAnswers::ExpectMessage(const char *text, MessageStyle style, const QString &title,
                                 std::optional<QMessageBox::StandardButton> answer)
{
    ExpectMessage(Text(WithLf(text)), style, title, answer);
}

void ModalAnswers::ExpectError(const QString &reason)
{
    ExpectMessage(
        testing::AllOf(TextContaining("Error occurred. \nReason"), TextContaining(reason)),
        MessageStyle::Exclamation, "Problem occurred !");
}

void ModalAnswers::ExpectInput(const QString &prompt, const QString &title,
                               const std::optional<QString> &answer)
{
    Expect<QInputDialog>("input " + prompt, [=](QInputDialog &box) {
        EXPECT_EQ(box.labelText().replace("&&", "&"), WithLf(prompt));
        EXPECT_EQ(box.windowTitle(), title);
        box.setTextValue(answer.value_or(QString()));
        box.done(answer ? QDialog::Accepted : QDialog::Rejected);
    });
}

void ModalAnswers::ExpectOpenFile(const QString &filter, const std::optional<QString> &answer)
{
    ExpectFile(false, filter, answer);
}

void ModalAnswers::ExpectSaveFile(const QString &filter, const std::optional<QString> &answer,
                                  const QString &offered)
{
    ExpectFile(true, filter, answer, offered);
}

void ModalAnswers::ExpectFile(bool saving, const QString &filter,
                              const std::optional<QString> &answer, const QString &offered)
{
    Expect<QFileDialog>("file dialog " + filter, [=](QFileDialog &box) {
        EXPECT_EQ(box.acceptMode() == QFileDialog::AcceptSave, saving);
        EXPECT_TRUE(filter.isEmpty() || box.nameFilters() == NameFiltersOf(filter))
            << box.nameFilters().join(";;");
        EXPECT_TRUE(offered.isEmpty() || box.selectedFiles() == QStringList(offered))
            << box.selectedFiles().join(";");
        if (answer) {
            // Typing would drop the selection, which otherwise wins over the name.
            box.findChild<QListView *>("listView")->clearSelection();
            box.findChild<QLineEdit *>("fileNameEdit")->setText(*answer);
            static_cast<QDialog &>(box).accept();
        }
        if (box.isVisible())
            box.reject();
    });
}

void ModalAnswers::ExpectColor(std::optional<QColor> answer)
{
    Expect<QColorDialog>("colour dialog", [=](QColorDialog &box) {
        box.setCurrentColor(answer.value_or(box.currentColor()));
        answer ? box.accept() : box.reject();
    });
}

void ModalAnswers::ExpectFont(const std::optional<QFont> &answer)
{
    Expect<QFontDialog>("font dialog", [=](QFontDialog &box) {
        box.setCurrentFont(answer.value_or(box.currentFont()));
        answer ? box.accept() : box.reject();
    });
}

void ModalAnswers::ExpectPrinter(bool accept)
{
    // Past the dialog's own checks, which would ask about the test's output file.
    Expect<QPrintDialog>("printer dialog", [=](QPrintDialog &box) {
        box.done(accept ? QDialog::Accepted : QDialog::Rejected);
    });
}

void ModalAnswers::ExpectWindow(const QString &name, const std::function<void(QDialog &)> &drive)
{
    m_expected.push_back({"window " + name, [=](QDialog &dialog) {
                              const bool isExpected = dialog.objectName() == name;
                              if (isExpected)
                                  drive(dialog);
                              return isExpected;
                          }});
}

bool ModalAnswers::eventFilter(QObject *watched, QEvent *event)
{
    auto *dialog = event->type() == QEvent::Show ? qobject_cast<QDialog *>(watched) : nullptr;
    if (dialog && dialog->isModal() && !event->spontaneous()) {
        QTimer::singleShot(0, this, [this, box = QPointer(dialog)] {
            if (box && box->isVisible())
                AnswerNext(*box);
        });
    }
    return false;
}

void ModalAnswers::AnswerNext(QDialog &dialog)
{
    Expectation next{"no box", [](QDialog &) { return false; }};
    if (!m_expected.empty()) {
        next = m_expected.front();
        m_expected.pop_front();
    }
    if (!next.Answer(dialog)) {
        ADD_FAILURE() << "Expected " << next.Description << " but got " << Describe(dialog);
        dialog.reject();
    }
}

ModalAnswers::Text TextContaining(const QString &part)
{
    return testing::ResultOf([](const QString &text) { return text.toStdString(); },
                             testing::HasSubstr(WithLf(part).toStdString()));
}

} // namespace vantrell
