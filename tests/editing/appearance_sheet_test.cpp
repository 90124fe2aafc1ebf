#include "editing/sheet/appearance_sheet.h"

#include "core/project.h"
#include "core/project_format.h"
#include "editing/sheet/copied_settings.h"
#include "platform/desktop/files.h"
#include "platform/richtext/rich_text_box.h"
#include "support/bytes.h"
#include "support/controls.h"
#include "support/full_disk.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace vantrell {
namespace {

class AppearanceSheetTest : public testing::Test
{
protected:
    /// Every number gets values and a page that no other has.
    void Add(const QStringList &files)
    {
        for (const QString &file : files) {
            const int n = m_table.TextPageCount = ++m_table.NumberCount;
            const QString text = QString::number(n);
            m_table.Numbers[n] = {file, 100 + n, 200 + n, 1300 + n, 1400 + n, n,
                                  n,    50 + n,  n,       n % 3,    text,     text + ",1"};
            m_table.TextPages[n] = {.Bold = n % 2 == 1,
                                    .FontName = "Font " + text,
                                    .FontSize = 8 + n,
                                    .ForeColor = 255.0 * n,
                                    .MessageIcon = n % 5,
                                    .QuestionText = "Two\r\nlines|a|h|1|" + text,
                                    .DbSource = "Table" + text,
                                    .CommandText = "Run " + text + "\r\nEnd"};
        }
    }

    void Open(int number = 1)
    {
        m_sheet.emplace(m_project, m_copied, number);
        m_sheet->show();
    }

    QListWidget &List() { return Find<QListWidget>(*m_sheet, "ListView1"); }
    QLineEdit &Field(int index)
    {
        return Find<QLineEdit>(*m_sheet, QString("Text3(%1)").arg(index));
    }
    RichTextBox &Editor() { return Find<RichTextBox>(*m_sheet, "Text4"); }

    void ClickRow(int row)
    {
        List().scrollToItem(List().item(row));
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {},
                          List().visualItemRect(List().item(row)).center());
    }

    static QString ValueOf(const QWidget &control)
    {
        return control.property(control.metaObject()->userProperty().name()).toString();
    }

    QString ShownCaption()
    {
        for (const QGroupBox *frame : m_sheet->findChildren<QGroupBox *>()) {
            if (frame->isVisible() && frame->objectName().startsWith("SSframe1"))
                return frame->title();
        }
        return {};
    }

    void Copy()
    {
        m_answers.ExpectMessage("Copied the all value. ", MessageStyle::Information, "Information");
        Press(*m_sheet, "SS1");
    }

    void PasteInVain()
    {
        m_answers.ExpectMessage(TextContaining("No copied the value."), MessageStyle::Exclamation,
                                "Information");
        Press(*m_sheet, "SS2");
    }

    void ChangePathTo(const QString &path)
    {
        m_answers.ExpectWindow("Common_Box", [path](QDialog &box) {
            Find<QLineEdit>(box, "Text3").setText(path);
            Press(box, "OK");
        });
        Press(*m_sheet, "SS4");
    }

    ScratchFolder m_folder;
    ModalAnswers m_answers;
    Project m_project;
    NumberTable &m_table = m_project.Table();
    CopiedSettings m_copied{m_project};
    std::optional<AppearanceSheet> m_sheet;
};

TEST_F(AppearanceSheetTest, LookingAtEveryKindChangesNothing)
{
    Add({m_folder.Write("a.txt", "Text"), "gone.txt", "a.avi", "a.bmp", "a.mdb.dat", "a.wav",
         "07.wai", "-101.cor", "255.cor", "1.cac", "Two\r\nlines.msg", " .qus", "a.hpt", "a.rtf",
         "0.hid", "3,5.hid", "16.Mcr", "3.cdp", "a.doc"});
    const NumberTable before = m_table;
    Open();
    for (int row = 0; row < List().count(); ++row) {
        ClickRow(row);
        EXPECT_TRUE(ShownCaption().startsWith(QString::number(row + 1) + ' ')) << ShownCaption();
    }
    m_sheet->close();
    EXPECT_TRUE(m_table == before);
}

TEST_F(AppearanceSheetTest, AnEditOfEveryKindSurvivesSaveAndRead)
{
    const struct
    {
        const char *File, *Control, *Typed;
    } edits[] = {
        {"a.txt", "Text3(4)", "7,8"},     {"a.avi", "Text3(3)", "2-4"},
        {"a.bmp", "Text3(11)", "999"},    {"a.mdb.dat", "Text3(14)", "Shop"},
        {"a.wav", "Text3(37)", "9"},      {"5.wai", "Text3(22)", "2.5"},
        {"255.cor", "SSribbon1(1)", " "}, {"1.cac", "Text3(43)", "-15"},
        {"Hi.msg", "Text3(21)", "Bye"},   {" .qus", "Text3(25)", "Think"},
        {"a.hpt", "Text3(31)", "888"},    {"a.rtf", "Text3(33)", "777"},
        {"3.hid", "Text3(36)", "1-2"},    {"14.Mcr", "TextMcr", "Delay 1"},
        {"3.cdp", "Text3(38)", "11"},     {"a.doc", "Text3(41)", "b.doc"},
    };
    for (const auto &edit : edits)
        Add({edit.File});
    const auto savedAndRead = [this] { return ParseProject(FormatProject({m_table, {}})).Table; };

    for (int number = 1; const auto &edit : edits) {
        const NumberTable before = savedAndRead();
        Open(number);
        QTest::keyClick(&Find(*m_sheet, edit.Control), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&Find(*m_sheet, edit.Control), edit.Typed);
        Press(*m_sheet, "Command1");
        m_table = savedAndRead();
        EXPECT_FALSE(m_table == before) << edit.File;

        Open(number++);
        const QWidget &control = Find(*m_sheet, edit.Control);
        if (control.inherits("QCheckBox"))
            EXPECT_TRUE(control.property("checked").toBool());
        else
            EXPECT_EQ(control.property(control.metaObject()->userProperty().name()), edit.Typed);
    }
}

TEST_F(AppearanceSheetTest, ListsTheNumbersThatAreNotDeleted)
{
    Add({"", "C:\\Pics\\SUN.BMP", "Nofile.del", "a.doc"});
    Add(QStringList(96, "5.wai"));
    Open(4);

    EXPECT_EQ(m_table.Numbers[1].File, "Nofile.del");
    ASSERT_EQ(List().count(), 98);
    EXPECT_EQ(List().item(0)->text(), "2  Image\nSun.bmp");
    EXPECT_EQ(List().item(1)->text(), "4  - - - - - - - -\nA.doc");
    EXPECT_EQ(List().item(97)->text(), "100Time Delay\n5.wai");
    EXPECT_TRUE(List().item(1)->isSelected());
    EXPECT_EQ(ShownCaption(), "4 a.doc");
}

TEST_F(AppearanceSheetTest, SavesBeforeEveryLoadWhereverTheFocusIs)
{
    Add({"a.bmp", "b.bmp"});
    Open();
    Field(5).setText("11");
    QTest::keyClick(&List(), Qt::Key_Down);
    EXPECT_EQ(ShownCaption(), "1 a.bmp");
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_EQ(ShownCaption(), "2 b.bmp");
    EXPECT_EQ(m_table.Numbers[1].Left, 11);

    Field(5).setText("22");
    QTest::keyClick(&Field(5), Qt::Key_Return);
    EXPECT_FALSE(m_sheet->isVisible());
    EXPECT_EQ(m_table.Numbers[2].Left, 22);
    EXPECT_TRUE(m_project.ProjectModified());
}

TEST_F(AppearanceSheetTest, AChangedPathKeepsTheEditsAndBringsUpItsOwnFrame)
{
    Add({"a.avi", "5.wai"});
    NumberRecord expected = m_table.Numbers[2];
    expected.File = "b.avi";
    expected.RunLink = "9";
    Open();
    ClickRow(1);
    Field(44).setText("9");
    m_answers.ExpectWindow("Common_Box", [](QDialog &box) {
        Find<QLineEdit>(box, "Text3").setText("b.avi");
        Press(box, "OK");
    });
    Press(*m_sheet, "SS4");

    EXPECT_EQ(ShownCaption(), "2 b.avi");
    m_sheet->close();
    EXPECT_EQ(m_table.Numbers[2], expected);
}

TEST_F(AppearanceSheetTest, AChangedPathOfTheSameKindLeavesTheFrameAsItWas)
{
    const struct
    {
        const char *File, *NewFile, *Control, *Typed, *PathControl, *ShownPath;
    } changes[] = {
        {"a.bmp", "b.bmp", "Text3(5)", "12abc", nullptr, nullptr},
        {"a.doc", "b.doc", "Text3(39)", "12abc", "Text3(41)", "b.doc"},
        {"5.wai", "7.wai", "Text3(44)", "9", "Text3(22)", "7"},
        {"Hi.msg", "Bye.msg", "SSOption2(3)", nullptr, "Text3(21)", "Bye"},
    };
    for (const auto &change : changes) {
        Add({change.File});
        const int number = m_table.NumberCount;
        Open(number);
        QWidget &control = Find(*m_sheet, change.Control);
        if (change.Typed) {
            QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(&control, change.Typed);
        } else {
            QTest::mouseClick(&control, Qt::LeftButton);
        }
        const QString shown = ValueOf(control);
        ChangePathTo(change.NewFile);

        EXPECT_EQ(ShownCaption(), QString::number(number) + ' ' + change.NewFile);
        EXPECT_EQ(ValueOf(control), shown) << change.File;
        if (change.PathControl) {
            EXPECT_EQ(ValueOf(Find(*m_sheet, change.PathControl)), change.ShownPath);
        }
        m_sheet->close();
        EXPECT_EQ(m_table.Numbers[number].File, change.NewFile);
    }
}

TEST_F(AppearanceSheetTest, ATextTypedBeforeAPathChangeIsSavedOnlyByTheSaveButtonToTheNewPath)
{
    for (const char *newName : {"a.txt", "b.txt"}) {
        const QString first = m_folder.Write("a.txt", "First");
        const QString other = m_folder.Write("b.txt", "Other");
        const QString newPath = m_folder.Path(newName);
        m_project.NewProject();
        Add({first});
        Open();
        Find<QTabWidget>(*m_sheet, "SSTab1").setCurrentIndex(0);
        Editor().moveCursor(QTextCursor::End);
        QTest::keyClicks(&Editor(), " typed");
        ChangePathTo(newPath);

        EXPECT_EQ(m_table.Numbers[1].File, newPath);
        EXPECT_EQ(Editor().Text(), "First typed") << newName;
        EXPECT_EQ(ReadFile(first), "First");
        EXPECT_EQ(ReadFile(other), "Other");

        Press(*m_sheet, "SS3");
        EXPECT_EQ(ReadFile(newPath), "First typed");
        EXPECT_EQ(ReadFile(newPath == first ? other : first), newPath == first ? "Other" : "First");
        m_sheet->close();
        EXPECT_EQ(m_table.Numbers[1].File, newPath);
    }
}

TEST_F(AppearanceSheetTest, ATextTypedWhereNoFileCouldBeReadIsSavedToTheNewPath)
{
    Add({m_folder.Path("gone.txt")});
    Open();
    Find<QTabWidget>(*m_sheet, "SSTab1").setCurrentIndex(0);
    QTest::keyClicks(&Editor(), "typed");
    const QString newPath = m_folder.Write("new.txt", "Theirs");
    ChangePathTo(newPath);
    m_folder.Write("gone.txt", "Never shown");

    Press(*m_sheet, "SS3");
    EXPECT_EQ(ReadFile(newPath), "typed");
    EXPECT_EQ(ReadFile(m_folder.Path("gone.txt")), "Never shown");
}

TEST_F(AppearanceSheetTest, ResizeStartsFromTheEditedRectangleAndShowsItsResult)
{
    Add({"a.rtf"});
    Open();
    Field(33).setText("3000");
    m_answers.ExpectWindow("SizeBox", [](QDialog &box) { box.accept(); });
    Press(*m_sheet, "BtnReszie(4)");
    EXPECT_EQ(Field(33).text(), "3000");

    m_answers.ExpectWindow("SizeBox", [](QDialog &box) {
        Press(box, "size1");
        box.accept();
    });
    Press(*m_sheet, "BtnReszie(4)");
    m_sheet->close();
    EXPECT_EQ(m_table.Numbers[1].Width, m_project.CanvasInnerSize().width());
}

TEST_F(AppearanceSheetTest, PastesWhatWasLastCopiedFromTheSameKindUntilAReset)
{
    Add({"3.cdp", "5.hid", "8.cdp"});
    Open();
    Field(38).setText("4");
    Copy();
    EXPECT_EQ(m_table.Numbers[1].File, "3.cdp") << "copying saves nothing";
    ClickRow(1);
    PasteInVain();
    Copy();

    Open(3);
    Press(*m_sheet, "SS2");
    m_sheet->close();
    EXPECT_EQ(m_table.Numbers[3].File, "4.cdp");
    EXPECT_EQ(m_table.Numbers[3].Volume, m_table.Numbers[1].Volume);
    EXPECT_EQ(m_table.Numbers[3].Left, 203);

    m_project.NewProject();
    Add({"8.cdp"});
    Open();
    PasteInVain();
}

TEST_F(AppearanceSheetTest, SavesATextWholeAndOnlyIntoItsOwnFile)
{
    const QString path = m_folder.Write("a.txt", "First");
    Add({m_folder.Path("a\r\n.txt"), m_folder.Path("gone.txt")});
    Open();
    EXPECT_EQ(m_table.Numbers[1].File, path);
    Editor().append("Second");
    Press(*m_sheet, "SS3");
    EXPECT_EQ(ReadFile(path), "First\r\nSecond");

    Editor().append(QString(2000, 'x'));
    m_answers.ExpectError("File too large");
    {
        const FullDisk full;
        Press(*m_sheet, "SS3");
    }
    EXPECT_EQ(ReadFile(path), "First\r\nSecond");

    ClickRow(1);
    EXPECT_EQ(Editor().Text(), "");
    m_answers.ExpectMessage("Can't find file.", MessageStyle::Exclamation, "Problem  !");
    Press(*m_sheet, "SS3");

    const QString unread = m_folder.Write("gone.txt", "Never shown");
    m_answers.ExpectMessage("Can't find file.", MessageStyle::Exclamation, "Problem  !");
    Press(*m_sheet, "SS3");
    EXPECT_EQ(ReadFile(unread), "Never shown");
}

TEST_F(AppearanceSheetTest, SavesAnUneditedTextAsItWasReadInItsCodePageWithItsMarkAndLineBreaks)
{
    const QByteArray files[] = {
        "Caf\xE9\r\nna\xEFve \x93quotes\x94",
        "\xEF\xBB\xBF"
        "Caf\xC3\xA9\r\n",
        Hex("fffe 4300 e900 0d00 0a00"),
        "Caf\xC3\xA9\nna\xC3\xAFve\n",
    };
    for (const QByteArray &file : files) {
        Add({m_folder.Write(QString("%1.txt").arg(m_table.NumberCount), file)});
        Open(m_table.NumberCount);
        Press(*m_sheet, "SS3");
        EXPECT_EQ(ReadFile(m_table.Numbers[m_table.NumberCount].File), file);
    }
}

} // namespace
} // namespace vantrell
