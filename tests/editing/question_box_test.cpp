#include "editing/question_box.h"

#include "core/project.h"
#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"
#include "wizards/media_filter.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(QuestionBox, ProposesAllNumbersAndReadsTheRangeAsTyped)
{
    ModalAnswers answers;
    answers.ExpectWindow("Common_Box", [](QDialog &box) {
        auto &from = Find<QLineEdit>(box, "Text2(0)");
        auto &to = Find<QLineEdit>(box, "Text2(1)");
        EXPECT_EQ(from.text(), "1");
        EXPECT_EQ(to.text(), "12");
        from.clear();
        QTest::keyClicks(&from, "a2.6");
        to.setText("99999");
        QTest::keyClick(&to, Qt::Key_Return);
    });
    const auto run = AskPartialRun(12);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->From, 3);
    EXPECT_EQ(run->To, 32767);

    answers.ExpectWindow("Common_Box", [](QDialog &box) { Press(box, "NO"); });
    EXPECT_FALSE(AskPartialRun(12));
}

TEST(QuestionBox, StoresATypedPathOnlyOnOk)
{
    const struct
    {
        QString Typed, Button, Stored;
    } cases[] = {
        {"gone/b.bmp", "OK", "gone/b.bmp"},
        {"ab", "OK", "Nofile.del"},
        {"", "OK", "a.avi"},
        {"b.bmp", "NO", "a.avi"},
    };
    for (const auto &row : cases) {
        Project project;
        project.Table().NumberCount = 2;
        project.Table().Numbers[2].File = "a.avi";
        ModalAnswers answers;
        answers.ExpectWindow("Common_Box", [&](QDialog &box) {
            Find<QLineEdit>(box, "Text3").setText(row.Typed);
            Press(box, row.Button);
        });

        EXPECT_EQ(ChangeFilePath(project, 2), row.Button == "OK");
        EXPECT_EQ(project.Table().Numbers[2].File, row.Stored);
        EXPECT_EQ(project.ProjectModified(), row.Stored != "a.avi");
    }
}

TEST(QuestionBox, OffersFilesOfTheSameEndingFirst)
{
    const ScratchFolder folder;
    const QString chosen = folder.Write("other.avi");
    Project project;
    project.Table().NumberCount = 1;
    project.Table().Numbers[1].File = "C:\\Show\\Intro.avi";
    ModalAnswers answers;
    answers.ExpectWindow("Common_Box", [](QDialog &box) {
        Press(box, "SSCommand3");
        Press(box, "OK");
    });
    answers.ExpectOpenFile("Same File avi| *.avi|" + MediaFilter(), chosen);

    ChangeFilePath(project, 1);
    EXPECT_EQ(project.Table().Numbers[1].File, chosen);
}

} // namespace
} // namespace vantrell
