#include "wizards/appearance/appearance_page.h"

#include "platform/richtext/rich_text_box.h"
#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"
#include "wizards/number_defaults.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTextCursor>

namespace vantrell {

namespace {

// Values that no control can show as they are.
NumberSettings Awkward(const QString &file)
{
    return {{file, -7, 13, 0, 32767, 2, 200, 300, 45, -1, "1\r\n2", " 3"},
            {true, false, true, false, "", 0, -5.5, 9, "a|b", "t\n", "Text;", "Run 1\nEnd"}};
}

class AppearanceFrames : public testing::Test
{
protected:
    NumberSettings Stored(NumberSettings into = {}) const
    {
        EXPECT_FALSE(m_sheet.Store(into));
        return into;
    }

    void Type(const QString &field, const QString &text)
    {
        auto &edit = Find<QLineEdit>(m_sheet, field);
        edit.clear();
        QTest::keyClicks(&edit, text);
    }

    AppearancePage m_sheet{AppearanceHost::Sheet};
};

void Leave(QWidget &field)
{
    QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&field, &leaving);
}

} // namespace

TEST_F(AppearanceFrames, StoreWhatWasLoadedEvenWhereTheyCannotShowIt)
{
    for (const QString file :
         {"a.txt", "a.avi", "a.bmp", "a.dat", "a.wav", "07.WAI", "-000.cor", "1.cac", "a\nb.msg",
          " .qus", "a.hpt", "a.rtf", "0,3.hid", "1.Mcr", "cdp", "a.xyz"}) {
        m_sheet.Load(Awkward(file));
        EXPECT_EQ(Stored(Awkward(file)), Awkward(file)) << file;
    }
}

TEST_F(AppearanceFrames, EachFieldReachesItsOwnPlaceInTheRecord)
{
    const struct
    {
        QString File;
        QList<int> Fields;
    } rows[] = {
        {"a.txt", {0, 1}},           {"a.avi", {9, 8, 7, 6}},     {"a.bmp", {5, 10, 11, 12}},
        {"a.dat", {18, 17, 16, 15}}, {"a.wav", {19, 20}},         {"1.cac", {42, 43}},
        {"a.hpt", {28, 29, 30, 31}}, {"a.rtf", {35, 34, 33, 32}},
    };
    const QStringList typed{"12abc", "2.5", "1 5", "&H10"};
    for (const auto &row : rows) {
        m_sheet.Load(Awkward(row.File));
        for (int index = 0; index < row.Fields.size(); ++index)
            Type(QString("Text3(%1)").arg(row.Fields[index]), typed[index]);
        const QSize size = row.Fields.size() > 2 ? QSize(15, 16) : QSize(0, 0);
        EXPECT_EQ(Stored().Number.Rectangle(), QRect({12, 2}, size)) << row.File;
    }
}

TEST_F(AppearanceFrames, SlidersAndOptionsAreStoredAndTold)
{
    const QSignalSpy volumes(m_sheet.Events(), &AppearanceEvents::VolumeChanged);
    const QSignalSpy repeats(m_sheet.Events(), &AppearanceEvents::RepeatChanged);
    m_sheet.Load(Awkward("a.avi"));
    EXPECT_EQ(Find<QSlider>(m_sheet, "VSlider(2)").value(), 6);
    Find<QSlider>(m_sheet, "VSlider(2)").setValue(3);
    Press(m_sheet, "SSOption4(2)");

    EXPECT_EQ(Stored().Number.Volume, 70);
    EXPECT_EQ(Stored().Number.PlayMode, 2);
    EXPECT_EQ(volumes, QList<QVariantList>{{70}});
    EXPECT_EQ(repeats, QList<QVariantList>{{true}});
}

TEST_F(AppearanceFrames, PseudoFileNamesAreBuiltFromTheirControls)
{
    m_sheet.Load(Awkward("1.wai"));
    Type("Text3(22)", "5 ");
    EXPECT_EQ(Stored().Number.File, "5 .wai");

    m_sheet.Load(Awkward("3,5.hid"));
    Press(m_sheet, "SSOption3(1)");
    EXPECT_EQ(Find<QLineEdit>(m_sheet, "Text3(36)").text(), "0");
    Type("Text3(36)", "4");
    EXPECT_EQ(Stored().Number.File, "0.hid");

    ModalAnswers answers;
    answers.ExpectColor(QColor(Qt::red));
    m_sheet.Load(Awkward("0.cor"));
    Press(m_sheet, "SSCommand8");
    EXPECT_EQ(Stored().Number.File, "255.cor");
    Press(m_sheet, "SSribbon1(2)");
    EXPECT_EQ(Stored().Number.File, "-001.cor");
}

TEST_F(AppearanceFrames, NothingIsCarriedOverFromTheNumberBefore)
{
    m_sheet.Load(Awkward("255.cor"));
    m_sheet.Load(Awkward("-010.cor"));
    Press(m_sheet, "SSribbon1(1)");
    EXPECT_EQ(Stored().Number.File, "12632256.cor");

    m_sheet.Load({{"a.txt"}, {.FontName = "Courier", .FontSize = 30, .ForeColor = 0xFFFFFF}});
    m_sheet.TextEditor().SetText("white");
    EXPECT_EQ(m_sheet.TextEditor().BackColor(), QColor(Qt::black));
    m_sheet.Load(Awkward("b.txt"));
    EXPECT_EQ(m_sheet.TextEditor().Text(), "");
    EXPECT_EQ(m_sheet.TextEditor().BackColor(), QColor(Qt::white));
    EXPECT_EQ(m_sheet.TextEditor().SelectionStyle().FontSize, 8);
}

TEST_F(AppearanceFrames, PasteWritesEveryCopiedValueAndKeepsTheFileAndItsText)
{
    const NumberSettings source{{.File = "a.txt", .Left = 5, .Effect = 7, .Speed = 300},
                                {.Bold = true, .FontName = "Courier", .FontSize = 14}};
    const NumberSettings target{{.File = "b.txt", .Top = 9, .Speed = 200, .RunLink = "4"},
                                DefaultTextPage()};
    m_sheet.Load(source);
    const NumberSettings copied = Stored();
    m_sheet.Load(target);
    m_sheet.TextEditor().SetText("mine");
    m_sheet.Paste(copied);

    NumberSettings expected = source;
    expected.Number.File = "b.txt";
    EXPECT_EQ(Stored(target), expected);
    EXPECT_EQ(m_sheet.TextEditor().Text(), "mine");
}

TEST_F(AppearanceFrames, PasteStylesTheTextFromTheCaretOn)
{
    m_sheet.Load({{"a.txt"}, DefaultTextPage()});
    RichTextBox &editor = m_sheet.TextEditor();
    editor.SetText("keep this");
    QTextCursor caret = editor.textCursor();
    caret.setPosition(5);
    caret.setPosition(7, QTextCursor::KeepAnchor);
    editor.setTextCursor(caret);
    m_sheet.Paste(
        {{"b.txt"}, {.Bold = true, .FontName = "Courier", .FontSize = 14, .ForeColor = 16777215}});

    const auto styleOf = [&](int from, int to) {
        QTextCursor part(editor.document());
        part.setPosition(from);
        part.setPosition(to, QTextCursor::KeepAnchor);
        return StyleAt(part);
    };
    EXPECT_EQ(styleOf(0, 5).FontName, DefaultTextPage().FontName);
    EXPECT_EQ(styleOf(0, 5).Bold, false);
    EXPECT_EQ(styleOf(5, 9).FontName, "Courier");
    EXPECT_EQ(styleOf(5, 9).FontSize, 14);
    EXPECT_EQ(styleOf(5, 9).Bold, true);
    EXPECT_EQ(styleOf(5, 9).Color, QColor(Qt::white));
    // The pasted part is white, so the editor turns black behind it.
    EXPECT_EQ(editor.BackColor(), QColor(Qt::black));
    EXPECT_FALSE(editor.textCursor().hasSelection());
    EXPECT_EQ(editor.textCursor().position(), 5);
}

TEST_F(AppearanceFrames, AFieldThatCannotBeConvertedIsPassedOverAndTold)
{
    for (const auto &[file, bad, good] : {std::tuple("a.rtf", "Text3(35)", "Text3(34)"),
                                          std::tuple("a.xyz", "Text3(39)", "Text3(40)")}) {
        NumberSettings settings = Awkward(file);
        m_sheet.Load(settings);
        Type(bad, settings.Number.Kind() == FileKind::Word ? "40000" : "12abc");
        Type(good, "99");
        EXPECT_TRUE(m_sheet.Store(settings));
        EXPECT_EQ(settings.Number.Position(), QPoint(13, 99));
    }
}

TEST_F(AppearanceFrames, OnlyTheLastQuestionFieldTakesTheSeparator)
{
    m_sheet.Load({{" .qus"}});
    QTest::keyClicks(&Find(m_sheet, "Text3(23)"), "a|b");
    for (const QString field : {"Text3(24)", "Text3(25)", "Text3(26)", "Text3(27)"})
        Type(field, "c|d");
    EXPECT_EQ(Find<QPlainTextEdit>(m_sheet, "Text3(23)").toPlainText(), "ab");
    EXPECT_EQ(Stored().TextPage.QuestionText, "ab|cd|cd|cd|c|d");
}

TEST_F(AppearanceFrames, EnterIsToldExceptFromThreeFields)
{
    const QSignalSpy enters(m_sheet.Events(), &AppearanceEvents::EnterPressed);
    for (int id = 0; id <= 44; ++id) {
        const qsizetype before = enters.count();
        QTest::keyClick(&Find(m_sheet, QString("Text3(%1)").arg(id)), Qt::Key_Return);
        EXPECT_EQ(enters.count() - before, id == 21 || id == 23 || id == 37 ? 0 : 1) << id;
    }
}

TEST_F(AppearanceFrames, TabReachesTheSharedEffectListLastInWhicheverFrameHasIt)
{
    const std::pair<QString, QString> rows[] = {
        {"a.bmp", "Text3(5) Text3(10) Text3(11) Text3(12) BtnReszie(1) Text3(13) Slider2 List1"},
        {"a.txt", "Text3(0) Text3(1) Text3(4) SSC1 SSC2 Slider1 List1"},
        {"a.hpt", "Text3(28) Text3(29) Text3(30) Text3(31) BtnReszie(3) Slider3 List1"},
    };
    m_sheet.show();
    for (const auto &[file, order] : rows) {
        m_sheet.Load(Awkward(file));
        Find(m_sheet, order.section(' ', 0, 0)).setFocus();
        for (const QString &name : order.split(' ')) {
            EXPECT_EQ(m_sheet.focusWidget()->objectName(), name);
            QTest::keyClick(m_sheet.focusWidget(), Qt::Key_Tab);
        }
    }
}

TEST_F(AppearanceFrames, CommandsStyleTheWholeTextAndOpenFiles)
{
    ModalAnswers answers;
    m_sheet.Load(WizardDefaults("a.txt", {}));
    answers.ExpectFont(QFont("Arial", 20, QFont::Bold));
    Press(m_sheet, "SSC1");
    answers.ExpectColor(QColor(Qt::green));
    Press(m_sheet, "SSC2");
    EXPECT_EQ(Stored().TextPage.FontSize, 20);
    EXPECT_EQ(Stored().TextPage.ForeColor, 0x00FF00);

    const ScratchFolder folder;
    m_sheet.Load({{"1.Mcr"}});
    answers.ExpectOpenFile("Txt Document file|*.txt", folder.Write("c.txt", "Run 1\nEnd"));
    Press(m_sheet, "SSCommand11");
    EXPECT_EQ(Stored().TextPage.CommandText, "Run 1\r\nEnd");
}

TEST(WizardFrames, LeavingASizeFieldSettlesTheSizeAndKeepsATypedPosition)
{
    AppearancePage page(AppearanceHost::Wizard);
    const QSignalSpy sizes(page.Events(), &AppearanceEvents::SizeEdited);
    NumberSettings settings = WizardDefaults("a.bmp", {});
    page.Load(settings);
    Find<QLineEdit>(page, "Text3(5)").setText("77");
    Find<QLineEdit>(page, "Text3(11)").setText("2501.5");
    Find<QLineEdit>(page, "Text3(12)").setText("12abc");
    Leave(Find(page, "Text3(12)"));

    EXPECT_EQ(sizes, QList<QVariantList>{{QSize(2502, 4000)}});
    page.Store(settings);
    EXPECT_EQ(settings.Number.Rectangle(), QRect(77, 0, 2502, 4000));
}

TEST(WizardFrames, TheHideOptionsLeaveTheListAsTyped)
{
    AppearancePage page(AppearanceHost::Wizard);
    NumberSettings settings = WizardDefaults("3,5.hid", {});
    page.Load(settings);
    Press(page, "SSOption3(1)");
    EXPECT_EQ(Find<QLineEdit>(page, "Text3(36)").text(), "3,5");
    page.Store(settings);
    EXPECT_EQ(settings.Number.File, "0.hid");

    Press(page, "SSOption3(0)");
    page.Store(settings);
    EXPECT_EQ(settings.Number.File, "3,5.hid");
}

TEST(EffectList, NamesEachEffectAsItsHostShowsIt)
{
    for (const auto &[host, row88] :
         {std::pair(AppearanceHost::Wizard, "88  Horiz.  Stretch to Center"),
          std::pair(AppearanceHost::Sheet, "88  Horiz. Stretch to Center")}) {
        const AppearancePage page(host);
        const auto &list = Find<QListWidget>(page, "List1");
        ASSERT_EQ(list.count(), 115);
        EXPECT_EQ(list.item(0)->text(), "0  Random Effect");
        EXPECT_EQ(list.item(88)->text(), row88);
        EXPECT_EQ(list.item(106)->text(), "106  Double Pass Horiz. Wipe In ");
        EXPECT_EQ(list.item(114)->text(), "114  No Effect");
    }
}

} // namespace vantrell
