#include "core/progress_dial.h"
#include "core/project.h"
#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"
#include "wizards/controls/folder_chooser.h"
#include "wizards/folder_wizard.h"
#include "wizards/media_filter.h"
#include "wizards/quick_numbering.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

namespace vantrell {
namespace {

constexpr QPoint Click(1200, 900);

class FileNumbering : public testing::Test
{
protected:
    QString MakePicture(const QString &name, QSize size = {64, 48}) const
    {
        QImage picture(size, QImage::Format_Mono);
        picture.fill(0);
        picture.save(m_folder.Path(name));
        return m_folder.Path(name);
    }

    void NumberQuickly(const std::optional<QString> &path, const char *refusal = nullptr,
                       const QString &title = "Sorry.")
    {
        m_answers.ExpectOpenFile(MediaFilter(), path);
        if (refusal)
            m_answers.ExpectMessage(refusal, MessageStyle::Exclamation, title);
        QuickNumbering(m_project).MakeNumberAt(Click);
    }

    void OpenFolder()
    {
        m_wizard.show();
        m_wizard.findChild<FolderChooser *>()->SetFolder(m_folder.Path());
    }

    void NumberFolder(int total)
    {
        m_answers.ExpectMessage(QString("Total %1 file numbers had been maked .").arg(total),
                                MessageStyle::Information, "information");
        Press(m_wizard, "SSCommand1");
        EXPECT_FALSE(m_wizard.isVisible());
    }

    QList<int> Pages() const
    {
        QList<int> pages;
        for (int number = 1; m_table.HasNumber(number); ++number)
            pages.append(m_table.Numbers[number].Page);
        return pages;
    }

    ScratchFolder m_folder;
    Project m_project;
    NumberTable &m_table = m_project.Table();
    FolderWizard m_wizard{m_project, Click};
    ModalAnswers m_answers;
};

TEST_F(FileNumbering, QuickMakesACleanNumberAtThePictureSizeOrElseTheCanvas)
{
    m_table.Numbers[1] = {.Speed = 7, .RunLink = "stale"};
    NumberQuickly(MakePicture("small.bmp"));
    NumberQuickly(MakePicture("photo.bmp", {4000, 2000}));

    const NumberRecord small{.File = m_folder.Path("small.bmp"),
                             .Top = 900,
                             .Left = 1200,
                             .Height = 720,
                             .Width = 960,
                             .Page = 1};
    EXPECT_EQ(m_table.Numbers[1], small);
    EXPECT_EQ(m_table.Numbers[2].Rectangle(), QRect(Click, QSize(9600, 4800)));
    EXPECT_EQ(Pages(), (QList{1, 2}));
    EXPECT_TRUE(m_project.ProjectModified());
}

TEST_F(FileNumbering, QuickChangesNothingWhenCancelledOrRefused)
{
    m_table.TextPageCount = 100;
    const NumberTable before = m_table;
    NumberQuickly(std::nullopt);
    NumberQuickly(m_folder.Write("a.dat"), "Quick Numbering Wizard does not Support this format.");
    NumberQuickly(m_folder.Write("a.hpt"), "Hypertext Do not make over 100 Page.", "Information");
    EXPECT_TRUE(m_table == before);
    EXPECT_FALSE(m_project.ProjectModified());
}

TEST_F(FileNumbering, AFolderIsNumberedInListOrderWhileTheDialTurns)
{
    for (const char *name : {"a.bmp", "B.TXT", "c.doc", "d.wav", "e.bmp"})
        m_folder.Write(name);
    OpenFolder();
    std::set<double> needles;
    QTimer watch;
    watch.callOnTimeout([&needles] {
        if (const auto *dial = qobject_cast<ProgressDial *>(VisibleWindow("Percent")))
            needles.insert(dial->Percent());
    });
    watch.start();

    m_answers.ExpectMessage("Folder Numbering Wizard does not Support this format.\n"
                                + m_folder.Path("c.doc"),
                            MessageStyle::Exclamation, "Sorry.");
    NumberFolder(4);

    EXPECT_EQ(Pages(), (QList{1, 1, 0, 2}));
    EXPECT_EQ(m_table.Numbers[2].File, m_folder.Path("B.TXT"));
    EXPECT_EQ(m_table.Numbers[4].Position(), Click);
    EXPECT_TRUE(m_project.ProjectModified());
    EXPECT_EQ(needles.size(), 5);
}

TEST_F(FileNumbering, ATypedPatternCountsFromEnterAndTheBatchMayShareItsPages)
{
    for (const char *name : {"a.bmp", "b.TXT", "c.doc", "d.txt", "e.bmp"})
        m_folder.Write(name);
    m_table.ImagePageCount = 4;
    OpenFolder();
    auto &pattern = Find<QComboBox>(m_wizard, "Combo1");
    const auto &count = Find<QLabel>(m_wizard, "Panels(1)");

    pattern.setEditText("*.avi");
    EXPECT_EQ(count.text(), "5 Files selected.");
    QTest::keyClick(&pattern, Qt::Key_Return);
    m_answers.ExpectMessage("Please, Select file(s).", MessageStyle::Exclamation, "Information.");
    Press(m_wizard, "SSCommand1");
    EXPECT_TRUE(m_wizard.isVisible());

    pattern.setEditText("*.bmp;*.txt");
    QTest::keyClick(&pattern, Qt::Key_Return);
    EXPECT_EQ(count.text(), "4 Files selected.");
    Press(m_wizard, "Check1");
    NumberFolder(4);
    EXPECT_EQ(Pages(), (QList{5, 1, 1, 5}));
    EXPECT_EQ(m_table.ImagePageCount, 5);
}

TEST_F(FileNumbering, EachLimitIsToldOnceAndWhatFitsIsNumbered)
{
    for (const char *name : {"a.bmp", "b.bmp", "c.txt", "d.txt", "e.txt", "f.txt"})
        m_folder.Write(name);
    m_table.NumberCount = MaxNumbers - 2;
    m_table.ImagePageCount = MaxPages;
    OpenFolder();

    m_answers.ExpectMessage(TextContaining("500 Page"), MessageStyle::Exclamation, "Information");
    m_answers.ExpectMessage(TextContaining("500 number"), MessageStyle::Exclamation, "Sorry.");
    NumberFolder(2);
    EXPECT_EQ(m_table.Numbers[MaxNumbers].File, m_folder.Path("d.txt"));
}

} // namespace
} // namespace vantrell
