#include "editing/number_edit/number_edit.h"

#include "core/project.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/twips.h"
#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace vantrell {
namespace {

class NumberEditTest : public testing::Test
{
protected:
    /// Number n starts on page n, which tells later where its record went.
    void Open(const QStringList &files)
    {
        for (const QString &file : files) {
            const int number = ++m_table.NumberCount;
            m_table.Numbers[number] = {.File = file, .Page = number};
        }
        m_table.TextPageCount = 5;
        m_window.emplace(m_project);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*m_window));
    }

    QListWidget &List() { return Find<QListWidget>(*m_window, "List1"); }
    QLineEdit &Field(const QString &name) { return Find<QLineEdit>(*m_window, name); }
    QPoint RowOf(int number) { return List().visualItemRect(List().item(number - 1)).center(); }
    void Click(int number)
    {
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, RowOf(number));
    }

    void Drag(int from, int to, QMessageBox::StandardButton answer)
    {
        m_answers.ExpectMessage(QString("Do you want move %1 to %2 ?").arg(from).arg(to),
                                MessageStyle::QuestionYesNo, "Question", answer);
        QTest::mousePress(List().viewport(), Qt::LeftButton, {}, RowOf(from));
        QTest::mouseMove(List().viewport(), RowOf(to));
        QTest::mouseRelease(List().viewport(), Qt::LeftButton, {}, RowOf(to));
    }

    void Delete(QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        m_answers.ExpectMessage("Select the number to delete ?", MessageStyle::ExclamationYesNo,
                                "Question ", answer);
        Press(*m_window, "SS2(2)");
    }

    void TypeInto(const QString &name, const QString &text)
    {
        Field(name).selectAll();
        QTest::keyClicks(&Field(name), text);
    }

    QString Rows()
    {
        QStringList rows;
        for (int row = 0; row < List().count(); ++row)
            rows.append(List().item(row)->text());
        return rows.join('|');
    }

    QString Records() const
    {
        QStringList records;
        for (int number = 1; number <= m_table.NumberCount; ++number) {
            const NumberRecord &record = m_table.Numbers[number];
            records.append(record.File + QString::number(record.Page));
        }
        return records.join('|');
    }

    Project m_project;
    NumberTable &m_table = m_project.Table();
    ModalAnswers m_answers;
    std::optional<NumberEdit> m_window;
};

TEST_F(NumberEditTest, ADraggedNumberMovesInTableListAndCanvasAtOnce)
{
    Open({"aaa", "bbb", "ccc", "ddd"});
    QString announced;
    QObject::connect(&m_project, &Project::Changed, [&] { announced = Records(); });

    Drag(1, 3, QMessageBox::No);
    EXPECT_EQ(Records(), "aaa1|bbb2|ccc3|ddd4");
    Drag(1, 3, QMessageBox::Yes);
    EXPECT_EQ(Rows(), "bbb|ccc|aaa|ddd");
    EXPECT_EQ(announced, "bbb2|ccc3|aaa1|ddd4");
    Drag(4, 2, QMessageBox::Yes);
    EXPECT_EQ(Rows(), "bbb|ddd|ccc|aaa");
    EXPECT_EQ(announced, "bbb2|ddd4|ccc3|aaa1");
    EXPECT_TRUE(List().item(1)->isSelected());
}

TEST_F(NumberEditTest, AnInsertedNumberCopiesTheOneBeforeAndTakesItsRowAtTheClose)
{
    Open({"aaa", "bbb", ""});
    Click(2);
    Press(*m_window, "SS2(1)");
    EXPECT_EQ(Rows(), "aaa|Please, select the file.|bbb|");
    EXPECT_EQ(Records(), "aaa1|aaa1|bbb2|3");
    m_answers.ExpectWindow("Common_Box", [](QDialog &box) { Press(box, "OK"); });
    Press(*m_window, "SS2(3)");
    Click(1);
    Press(*m_window, "SS2(1)");

    m_window->close();
    EXPECT_EQ(Records(), "Please, select the file.0|aaa1|aaa1|bbb2|Nofile.del3");
}

TEST_F(NumberEditTest, RefusesToInsertIntoAFullTable)
{
    Open(QStringList(MaxNumbers, "a.txt"));
    m_answers.ExpectMessage(TextContaining("over 500 number"), MessageStyle::Exclamation, "Sorry.");
    Press(*m_window, "SS2(1)");
    EXPECT_EQ(m_table.NumberCount, MaxNumbers);
    EXPECT_EQ(List().count(), MaxNumbers);
}

TEST_F(NumberEditTest, OnlyTheLastNumberIsRemovedAndThenNothingIsSelected)
{
    Open({"a.txt", "b.txt", "c.txt"});
    Delete(QMessageBox::No);
    Click(2);
    Delete();
    EXPECT_FALSE(Field("Text3").isVisible());
    Click(3);
    Delete();
    EXPECT_EQ(Rows(), "a.txt|Nofile.del");

    TypeInto("Text3", "9");
    for (const char *button : {"SS2(1)", "SS2(3)"}) {
        m_answers.ExpectMessage("Please, select the file.", MessageStyle::Exclamation,
                                "Information");
        Press(*m_window, button);
    }
    EXPECT_EQ(Records(), "a.txt1|Nofile.del2");
    EXPECT_EQ(m_table.Numbers[0], NumberRecord());
}

TEST_F(NumberEditTest, ShowsThePageFieldOfTheSelectedFamily)
{
    Open({"Two\r\nlines.msg", "b.GIF", "c.avi", "5.wai", "e.sdc"});
    const QStringList shown{"Text3", "Text4", "Text5", "", ""};
    for (int number = 1; number <= shown.size(); ++number) {
        Click(number);
        EXPECT_EQ(Find<QGroupBox>(*m_window, "Frame1").title(),
                  QString::number(number) + " file page");
        for (const char *name : {"Text3", "Text4", "Text5"}) {
            const bool expected = name == shown[number - 1];
            EXPECT_EQ(Field(name).isVisible(), expected) << name << " of " << number;
            EXPECT_EQ(Field(name).text(), expected ? QString::number(number) : "");
        }
    }
    Press(*m_window, "Command1");
    EXPECT_EQ(m_table.Numbers[1].File, "Two\r\nlines.msg");
    EXPECT_TRUE(m_project.ProjectModified());
}

TEST_F(NumberEditTest, ThePageFieldFollowsWhatComesToTheSelectedRow)
{
    Open({"a.txt", "b.avi", "c.txt"});
    Drag(1, 3, QMessageBox::Yes);
    // A key that only passes through the field stores what it shows.
    QTest::keyRelease(&Field("Text3"), Qt::Key_Tab);
    EXPECT_EQ(Records(), "b.avi2|c.txt3|a.txt1");

    Press(*m_window, "SS2(1)");
    EXPECT_FALSE(Field("Text3").isVisible());
    m_answers.ExpectWindow("Common_Box", [](QDialog &box) {
        Find<QLineEdit>(box, "Text3").setText("d.bmp");
        Press(box, "OK");
    });
    Press(*m_window, "SS2(3)");
    EXPECT_EQ(Field("Text4").text(), "3");
}

TEST_F(NumberEditTest, StoresPagesAndTotalsWithinTheirRange)
{
    Open({"a.txt"});
    QTest::mouseClick(&Find(*m_window, "Label1(1)"), Qt::LeftButton);
    EXPECT_TRUE(Field("Text3").hasFocus());
    m_answers.ExpectMessage("Change to the last text number.", MessageStyle::Information,
                            "Information");
    TypeInto("Text3", "5x12");
    EXPECT_EQ(m_table.Numbers[1].Page, 51) << "512 is no page";
    EXPECT_EQ(m_table.TextPageCount, 51);
    EXPECT_EQ(Field("Text6(0)").text(), "51");
    m_window->activateWindow();
    ASSERT_TRUE(Eventually([this] { return Field("Text3").hasFocus(); }));
    List().setFocus();
    EXPECT_EQ(Field("Text3").text(), "51");

    TypeInto("Text6(0)", "-1");
    TypeInto("Text6(1)", "2.5");
    TypeInto("Text6(2)", "501");
    m_window->close();
    EXPECT_EQ(m_table.TextPageCount, 51);
    EXPECT_EQ(m_table.ImagePageCount, 2);
    EXPECT_EQ(m_table.VideoPageCount, 0);
}

TEST_F(NumberEditTest, EveryControlStandsWhereItBelongs)
{
    // In twips, inside the frame for those of the frame; -1 where the place is free.
    struct Place
    {
        const char *Name;
        int Left, Top, Width, Height;
    };
    constexpr Place Places[] = {
        {"List1", 120, 510, 4365, 3180},     {"SS2(1)", 150, 90, 320, 320},
        {"SS2(2)", 1620, 90, 320, 320},      {"SS2(3)", 3150, 90, 320, 320},
        {"SS2(4)", 4860, 90, 320, 320},      {"Label3(0)", 570, 120, -1, -1},
        {"Label3(1)", 2040, 120, -1, -1},    {"Label3(2)", 3540, 120, -1, -1},
        {"Label3(3)", 5280, 120, -1, -1},    {"Frame1", 4650, 510, 2205, 2505},
        {"Label1(0)", 675, 420, -1, -1},     {"Label1(4)", 1395, 420, -1, -1},
        {"Label1(1)", -1, 840, -1, -1},      {"Label1(2)", -1, 1290, -1, -1},
        {"Label1(3)", -1, 1740, -1, -1},     {"Text3", 825, 750, 495, -1},
        {"Text4", 825, 1200, 495, -1},       {"Text5", 825, 1695, 495, -1},
        {"Text6(0)", 1500, 750, -1, -1},     {"Text6(1)", 1500, 1200, -1, -1},
        {"Text6(2)", 1500, 1695, -1, -1},    {"Label3(4)", 4620, 3030, 2445, 810},
        {"Command1", 2820, 4050, 1500, 340},
    };

    Open({"a.txt"});
    EXPECT_EQ(m_window->size(), ToPixels(QSize(7020, 4710)));
    for (const Place &place : Places) {
        const QRect geometry = Find(*m_window, place.Name).geometry();
        const auto expect = [&](int actual, int twips, const char *what) {
            if (twips >= 0) {
                EXPECT_EQ(actual, ToPixels(twips)) << what << " of " << place.Name;
            }
        };
        expect(geometry.left(), place.Left, "left");
        expect(geometry.top(), place.Top, "top");
        expect(geometry.width(), place.Width, "width");
        expect(geometry.height(), place.Height, "height");
    }
    for (int index = 0; index < 4; ++index) {
        const auto &caption = Find<QLabel>(*m_window, IndexedName("Label3", index));
        EXPECT_LE(caption.sizeHint().width(), caption.width()) << caption.text().toStdString();
    }
}

TEST_F(NumberEditTest, ThePageNoticeComparesTheValueAsTypedWithTheTotal)
{
    struct Typing
    {
        const char *Text;
        bool Notice;
        int Page;
    };
    constexpr Typing Typings[] = {
        {"4.6", false, 5}, {"5", false, 5}, {"5.4", true, 5}, {"5.5", true, 6}};

    Open({"a.txt"});
    for (const Typing &typing : Typings) {
        if (typing.Notice) {
            m_answers.ExpectMessage("Change to the last text number.", MessageStyle::Information,
                                    "Information");
        }
        TypeInto("Text3", typing.Text);
        ASSERT_TRUE(m_answers.AllCame()) << typing.Text;
        EXPECT_EQ(m_table.Numbers[1].Page, typing.Page) << typing.Text;
        EXPECT_EQ(m_table.TextPageCount, std::max(5, typing.Page)) << typing.Text;
    }
}

TEST_F(NumberEditTest, ThePageNoticeDoesNotComeBackWithTheKeyThatClosedIt)
{
    const auto expectNotice = [this] {
        m_answers.ExpectMessage("Change to the last text number.", MessageStyle::Information,
                                "Information");
    };
    Open({"a.txt", "b.txt"});
    expectNotice();
    TypeInto("Text3", "5.4");
    // Return and Escape close the box as they go down, and come up in the field.
    QTest::keyRelease(&Field("Text3"), Qt::Key_Return);
    QTest::keyRelease(&Field("Text3"), Qt::Key_Escape);
    ASSERT_TRUE(m_answers.AllCame());

    expectNotice();
    TypeInto("Text3", "5.4");
    ASSERT_TRUE(m_answers.AllCame()) << "the value typed again";
    expectNotice();
    QTest::keyClicks(&Field("Text3"), "5");
    ASSERT_TRUE(m_answers.AllCame()) << "another value";
    m_table.TextPageCount = 3;
    expectNotice();
    QTest::keyRelease(&Field("Text3"), Qt::Key_Return);
    ASSERT_TRUE(m_answers.AllCame()) << "another total";
    Click(2);
    Field("Text3").setText("5.4");
    expectNotice();
    QTest::keyClicks(&Field("Text3"), "5");
    ASSERT_TRUE(m_answers.AllCame()) << "another number";
    EXPECT_EQ(Records(), "a.txt5|b.txt5");
    EXPECT_EQ(m_table.TextPageCount, 5);
}

TEST_F(NumberEditTest, ChecksEveryLinkedFileByItsEndingAlone)
{
    const ScratchFolder folder;
    Open({folder.Write("my.data/a.txt"), folder.Path("gone.bmp"), "5.wai", "",
          folder.Write("my.data/shop.mdb") + ".DAT", folder.Path("gone.mdb.dat")});
    for (const int number : {2, 6}) {
        m_answers.ExpectMessage(
            QString("Cannot find %1th file.\nPlease, input the correct file name").arg(number),
            MessageStyle::ExclamationTryAgain, "Automatic File Adjustment System.",
            QMessageBox::Cancel);
    }
    m_answers.ExpectMessage("File path search ended.", MessageStyle::Information, "Information");
    Press(*m_window, "SS2(4)");
    EXPECT_EQ(List().item(3)->text(), "Nofile.del");
}

} // namespace
} // namespace vantrell
