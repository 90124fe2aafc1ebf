#include "workspace/workspace_fixture.h"

#include <QGroupBox>
#include <QLineEdit>

namespace vantrell {
namespace {

using NumberEditors = WorkspaceFixture;

TEST_F(NumberEditors, LockTheWorkspaceUntilTheyClose)
{
    Add("5.wai");
    for (const auto &[item, name] : {std::pair{"sche2", "proper"}, {"sche6", "Proper2"}}) {
        Press(Main(), item);
        QWidget *editor = VisibleWindow(name);
        ASSERT_TRUE(editor) << name;
        EXPECT_FALSE(Main().isEnabled());
        Press(*editor, "Command1");
        EXPECT_TRUE(Main().isEnabled());
    }
}

TEST_F(NumberEditors, WorkOnTheNumberWhoseMenuWasUsed)
{
    Add("5.wai");
    Add("a.bmp", {1800, 900});
    m_answers.ExpectWindow("Common_Box", [](QDialog &box) {
        Find<QLineEdit>(box, "Text3").setText("b.bmp");
        Press(box, "OK");
    });
    Choose({2000, 1100}, "spop0");
    Choose({2000, 1100}, "Edit_pop");

    const QWidget *sheet = VisibleWindow("proper");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(Find<QGroupBox>(*sheet, "SSframe1(2)").title(), "2 b.bmp");
}

TEST_F(NumberEditors, PartialRunShowsTheChosenRangeAndStaysInRunMode)
{
    m_answers.ExpectMessage("No content to run.", MessageStyle::Exclamation, "Information");
    Press(Main(), "runs2");

    for (int count = 0; count < 4; ++count)
        Add("255.cor");
    QList<int> shown;
    QObject::connect(&m_workspace.ShowPlayer(), &Player::NumberReached,
                     [&](int number) { shown.append(number); });
    m_answers.ExpectWindow("Common_Box", [](QDialog &box) {
        Find<QLineEdit>(box, "Text2(0)").setText("3");
        Find<QLineEdit>(box, "Text2(1)").setText("-2");
        Press(box, "OK");
    });
    Press(Main(), "runs2");

    EXPECT_EQ(shown, QList({3, 2, 1}));
    EXPECT_TRUE(m_workspace.ShowPlayer().IsRunning());
}

} // namespace
} // namespace vantrell
