#include "platform/richtext/rich_text_box.h"

#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace vantrell {
namespace {

const TextStyle Fancy{.Italic = true,
                      .Bold = true,
                      .Strikethru = true,
                      .Underline = true,
                      .FontName = "No Such Font, Really",
                      .FontSize = 8.25,
                      .Color = QColor(1, 2, 3)};

TextStyle StyleOfAll(RichTextBox &box)
{
    box.selectAll();
    return box.SelectionStyle();
}

TEST(RichTextBox, PlainTextSurvivesLoadingAndSaving)
{
    const ScratchFolder folder;
    const QByteArray bytes = "{\\rtf1 <b>a\u00A0b\t\u2028\U00010332 \r\n\r\nlast\r\n";
    RichTextBox box;
    box.LoadPlainText(folder.Write("in.txt", bytes));
    EXPECT_EQ(box.textCursor().position(), 0);

    box.SavePlainText(folder.Path("out.txt"));
    EXPECT_EQ(ReadFile(folder.Path("out.txt")), bytes);
}

TEST(RichTextBox, FailuresLeaveTheContentAlone)
{
    const ScratchFolder folder;
    RichTextBox box;
    box.SetText("kept");
    EXPECT_THROW(box.LoadPlainText(folder.Path("missing.txt")), Failure);
    EXPECT_THROW(box.LoadRichText(folder.Path("missing.rtf")), Failure);
    EXPECT_THROW(box.SavePlainText(folder.Path("missing/out.txt")), Failure);
    EXPECT_EQ(box.Text(), "kept");
}

TEST(RichTextBox, WholeTextStyleHoldsForWhateverComesLater)
{
    for (const QString text : {"", "one", "\r\ntwo\r\n"}) {
        SCOPED_TRACE(text);
        RichTextBox box;
        box.SetText(text);
        box.SetWholeTextStyle(Fancy);
        EXPECT_EQ(box.SelectionStyle(), Fancy);
        EXPECT_EQ(StyleOfAll(box), Fancy);

        QTest::keyClick(&box, Qt::Key_Delete);
        QTest::keyClicks(&box, "typed");
        EXPECT_EQ(StyleOfAll(box), Fancy);

        box.SetText(text);
        EXPECT_EQ(StyleOfAll(box), Fancy);

        RichTextBox copy;
        copy.CopyContentFrom(box);
        EXPECT_EQ(copy.Text(), text);
        EXPECT_EQ(copy.SelectionStyle(), Fancy);
        EXPECT_EQ(StyleOfAll(copy), Fancy);
    }
}

TEST(RichTextBox, OnlyTheFieldsThatDifferAreMixed)
{
    RichTextBox box;
    box.SetText("one");
    box.SetWholeTextStyle(Fancy);
    box.textCursor().insertText("two", [&] {
        QTextCharFormat format = box.currentCharFormat();
        format.merge(FormatOf({.Bold = false, .Color = Qt::red}));
        return format;
    }());

    TextStyle expected = Fancy;
    expected.Bold.reset();
    expected.Color.reset();
    EXPECT_EQ(StyleOfAll(box), expected);

    box.SetWholeTextStyle({.Color = Qt::blue});
    EXPECT_FALSE(box.textCursor().hasSelection());
    expected.Color = Qt::blue;
    EXPECT_EQ(StyleOfAll(box), expected);
}

TEST(RichTextBox, PastingAndShiftEnterGivePlainText)
{
    auto *data = new QMimeData;
    data->setHtml("<h1>pasted</h1>");
    data->setText("pasted");
    QApplication::clipboard()->setMimeData(data);

    RichTextBox box;
    box.SetWholeTextStyle(Fancy);
    box.paste();
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(box.Text(), "pasted\r\n");
    EXPECT_EQ(StyleOfAll(box), Fancy);
}

} // namespace
} // namespace vantrell
