#include "workspace/workspace_fixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace vantrell {
namespace {

using ToolsTest = WorkspaceFixture;

TEST_F(ToolsTest, TheEditorsRefuseAnEmptyProject)
{
    for (const char *keys : {"F2", "F3"}) {
        m_answers.ExpectMessage("No contents to adjust.", MessageStyle::Exclamation, "Information");
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
        QTest::keySequence(&Main(), QKeySequence(keys));
    }
    EXPECT_TRUE(Main().isEnabled());
}

TEST_F(ToolsTest, EachLocksBothWindowsUntilItCloses)
{
    Add(m_folder.Write("a.txt"));
    m_project.SetPath(m_folder.Write("demo.shw"));
    const std::vector<std::pair<QString, QString>> rows{
        {"sche2", "proper"},    {"apperance", "proper"}, {"sche6", "Proper2"}, {"edit", "Proper2"},
        {"file4", "BackupBox"}, {"number", "Setting"},   {"folder", "FrmDir"}};
    for (const auto &[command, name] : rows) {
        Press(Main(), command);
        Click({3000, 3000});
        const QPointer<QWidget> tool = VisibleWindow(name);
        ASSERT_TRUE(tool) << command;
        EXPECT_EQ(tool->windowHandle()->transientParent(), DesignCanvas().windowHandle());
        EXPECT_FALSE(Main().isEnabled() || DesignCanvas().isEnabled()) << command;

        tool->close();
        EXPECT_TRUE(Main().isEnabled() && DesignCanvas().isEnabled()) << command;
        EXPECT_TRUE(Eventually([&] { return tool.isNull(); })) << command;
    }
}

TEST_F(ToolsTest, LockedWindowsTakeNoInput)
{
    Click({3000, 3000});

    // Each of these would open a box otherwise.
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    QTest::keySequence(&Main(), QKeySequence("Ctrl+N"));
    QTest::mouseClick(&Find(Main(), "Panels(1)"), Qt::LeftButton);
    for (QWidget *window : QWidgetList{&Main(), &DesignCanvas()}) {
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(window->close());
    }
}

TEST_F(ToolsTest, TheEditorsWorkOnTheNumberWhoseMenuWasUsed)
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

TEST_F(ToolsTest, PartialRunShowsTheChosenRangeAndStaysInRunMode)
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
