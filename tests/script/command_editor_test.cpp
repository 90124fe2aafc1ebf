#include "script/command_editor.h"

#include "core/project.h"
#include "platform/desktop/files.h"
#include "platform/desktop/printer.h"
#include "platform/desktop/twips.h"
#include "script/command_text_edit.h"
#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <span>

namespace vantrell {
namespace {

// One letter for each character of the first line: blue, red, magenta, green, or a blank.
QString ColorsOf(const CommandTextEdit &editor)
{
    const QMap<QString, QChar> letters{
        {"#0000ff", 'b'}, {"#ff0000", 'r'}, {"#ff00ff", 'm'}, {"#00ff00", 'g'}};
    const QTextBlock line = editor.document()->firstBlock();
    QString colors(line.text().size(), ' ');
    for (const QTextLayout::FormatRange &range : line.layout()->formats()) {
        const QChar letter = letters.value(range.format.foreground().color().name());
        colors.replace(range.start, range.length, QString(range.length, letter));
    }
    return colors;
}

class Editor : public testing::Test
{
protected:
    ScratchFolder folder;
    ModalAnswers answers;
    Project project;
    MacroValues values{};
    Printer printer{folder.Path("printed.pdf")};
    CommandEditor window{project, values, printer};
    CommandTextEdit &text = Find<CommandTextEdit>(window, "Text1");
};

TEST_F(Editor, ColorsKeywordsWhereverTheyStandWithoutTouchingUndo)
{
    text.SetText("IF Value1=5 then run logo else EndLoop,legend");
    Press(window, "run_color");
    EXPECT_EQ(ColorsOf(text), "bb mmmmm g  bbbb bbb   bb rrrr mmmmmmmg   rrr");

    text.SetText("");
    QTest::keyClicks(&text, "end");
    Press(window, "SSCommand4");
    Press(window, "undoitem");
    EXPECT_EQ(text.Text(), "");
}

TEST_F(Editor, OnlyOkWithAChangedScriptChangesTheProject)
{
    Press(window, "SSCommand1");
    answers.ExpectMessage("Create new ?", MessageStyle::QuestionYesNo, "Question ");
    Press(window, "filenew");
    Press(window, "SSCommand3");
    EXPECT_EQ(project.Table().StartupMacro, "Run 1-\r\n");
    EXPECT_FALSE(project.ProjectModified());

    emit Find<QComboBox>(window, "Combo1").activated(3);
    Press(window, "SSCommand1");
    EXPECT_EQ(project.Table().StartupMacro, "StartLoop 10\r\nEndLoop\r\n");
    EXPECT_TRUE(project.ProjectModified());
}

struct Place
{
    const char *Control;
    QRect Twips;
};

// The client area begins at `corner` of the window, and is `size` large.
void ExpectPlaces(const QWidget &window, QPoint corner, QSize size, std::span<const Place> places)
{
    for (const Place &place : places) {
        const QWidget &control = Find(window, place.Control);
        EXPECT_EQ(QRect(control.mapTo(&window, QPoint()) - corner, control.size()),
                  ToPixels(place.Twips))
            << place.Control;
    }
    EXPECT_EQ(window.size() - QSize(0, corner.y()), ToPixels(size));
}

TEST_F(Editor, ItAndItsListHaveTheirControlsInTheirPlaces)
{
    window.show();
    const int comboHeight = ToTwips(Find(window, "Combo1").height());
    const Place places[] = {
        {"SS1", {270, 120, 320, 320}},           {"SS2", {600, 120, 320, 320}},
        {"SS4", {1230, 120, 320, 320}},          {"SSCommand4", {1950, 120, 320, 320}},
        {"SSCommand2", {2310, 120, 320, 320}},   {"Combo1", {3510, 120, 2025, comboHeight}},
        {"Text1", {120, 540, 5445, 3435}},       {"SSCommand1", {840, 4110, 1500, 340}},
        {"SSCommand3", {3510, 4110, 1500, 340}},
    };
    ExpectPlaces(window, {0, window.findChild<QMenuBar *>()->height()}, {5760, 4605}, places);

    answers.ExpectWindow("listt", [](QDialog &list) {
        const QWidget &label = Find(list, "Label2(0)");
        const Place listPlaces[] = {
            {"Command2", {240, 30, 320, 320}},
            {"Label2(0)", {QPoint(690, 90), ToTwips(label.sizeHint())}},
            {"List1", {210, 420, 5145, 3660}},
            {"Command1", {1980, 4230, 1500, 340}},
        };
        ExpectPlaces(list, {}, {5580, 4725}, listPlaces);
        list.close();
    });
    Press(window, "run_false");
}

TEST_F(Editor, OnlyAnEntryChosenFromTheTemplateListInsertsIt)
{
    auto &templates = Find<QComboBox>(window, "Combo1");
    text.SetText("");
    window.show();
    for (int notch = 0; notch < 3; ++notch) {
        QWheelEvent wheel({10, 10}, templates.mapToGlobal(QPointF(10, 10)), {}, {0, -120},
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&templates, &wheel);
    }
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_G}) {
        QTest::keyClick(&templates, key);
        EXPECT_TRUE(templates.view()->isVisible());
        templates.hidePopup();
    }
    EXPECT_EQ(text.Text(), "");

    templates.showPopup();
    templates.view()->setCurrentIndex(templates.model()->index(5, 0));
    QTest::keyClick(templates.view(), Qt::Key_Return);
    EXPECT_EQ(text.Text(), "Go 1\r\n");
}

// Drawn as an entry would be, not as a greyed-out hint.
TEST_F(Editor, TheTemplateListReadsCommand)
{
    auto &templates = Find<QComboBox>(window, "Combo1");
    window.show();
    const QImage empty = templates.grab().toImage();
    templates.addItem("Command");
    templates.setCurrentIndex(templates.count() - 1);
    EXPECT_EQ(templates.grab().toImage(), empty);
}

TEST_F(Editor, OpensTheStartOfAFileAndKeepsItsTextWhenThatFails)
{
    answers.ExpectOpenFile("Txt Text file|*.txt", folder.Write("a.txt", QByteArray(50'001, 'x')));
    Press(window, "fie2");
    EXPECT_EQ(text.Text().size(), 50'000);

    const QString tooLarge = folder.Write("b.txt");
    QFile::resize(tooLarge, qint64(1) << 30);
    answers.ExpectOpenFile({}, tooLarge);
    answers.ExpectError("b.txt");
    Press(window, "SS2");
    EXPECT_EQ(text.Text().size(), 50'000);
}

TEST_F(Editor, PreviewListsAndPrintsAndOnlyItsOkClearsTheVariables)
{
    text.SetText("Value15=Value15+1");
    answers.ExpectWindow("listt", [](QDialog &list) { list.close(); });
    Press(window, "run_false");

    answers.ExpectWindow("listt", [this](QDialog &list) {
        EXPECT_EQ(Find<QListWidget>(list, "List1").item(0)->text(), "-VALUE- VALUE15 = 2");
        answers.ExpectPrinter(false);
        Press(list, "Command2");
        EXPECT_FALSE(QFile::exists(folder.Path("printed.pdf")));
        answers.ExpectPrinter(true);
        Press(list, "Command2");
        Press(list, "Command1");
    });
    Press(window, "SSCommand2");
    EXPECT_EQ(values, MacroValues());
    EXPECT_TRUE(ReadFile(folder.Path("printed.pdf")).startsWith("%PDF"));

    text.SetText("");
    answers.ExpectMessage("No command for preview.", MessageStyle::Exclamation, "Information");
    Press(window, "run_false");
}

// Events run during a preview: a second one waits for none, and closing the window ends it.
TEST_F(Editor, APreviewEndsWithItsWindowAndRunsOneAtATime)
{
    text.SetText("1\nValue15=Value15+1\nGo 1");
    QTimer::singleShot(0, &window, [this] {
        Press(window, "SSCommand2");
        Press(window, "SSCommand3");
    });
    Press(window, "run_false");
    EXPECT_LT(values[15], 500);
}

} // namespace
} // namespace vantrell
