#include "workspace/workspace_fixture.h"

#include "platform/desktop/windows.h"
#include "workspace/number_menu.h"
#include "workspace/status_bar.h"

#include <QMenu>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace vantrell {

class MainWindowTest : public WorkspaceFixture
{
protected:
    QString ButtonsThatAre(bool (QToolButton::*state)() const)
    {
        QStringList keys;
        for (const QToolButton *button : Find(Main(), "tbToolBar").findChildren<QToolButton *>()) {
            if ((button->*state)())
                keys.append(button->objectName());
        }
        return keys.join(' ');
    }

    void ClickPanel(const QString &name) { QTest::mouseClick(&Find(Main(), name), Qt::LeftButton); }
};

TEST_F(MainWindowTest, RunModeSwitchesButtonsMenusAndOwner)
{
    EnterRunMode();
    EXPECT_EQ(ButtonsThatAre(&QToolButton::isEnabled), "save pause stop");
    EXPECT_EQ(Main().windowTitle(), "Tarnwick Vantrell 98 [run]");
    EXPECT_EQ(Main().windowHandle()->transientParent(), VisibleWindow("Work")->windowHandle());
    EXPECT_FALSE(DesignCanvas().isVisible());
    EXPECT_FALSE(Find<QTimer>(Main(), "Timer1").isActive());

    // Each of these would open a box in design mode.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    for (const char *keys : {"Ctrl+N", "F2", "Ctrl+F4", "Ctrl+A"})
        QTest::keySequence(&Main(), QKeySequence(keys));

    QTest::keyClick(&Main(), Qt::Key_Escape);
    EXPECT_EQ(ButtonsThatAre(&QToolButton::isEnabled),
              "open save apperance edit run command number quick folder move");
    EXPECT_EQ(Main().windowHandle()->transientParent(), DesignCanvas().windowHandle());
    EXPECT_TRUE(DesignCanvas().isVisible());
}

TEST_F(MainWindowTest, MinimizingHidesTheCanvasOrDuringAShowTheWindowItself)
{
    Main().showMinimized();
    EXPECT_FALSE(DesignCanvas().isVisible());
    Main().showNormal();
    EXPECT_TRUE(DesignCanvas().isVisible());

    EnterRunMode();
    Main().setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(Main().isVisible());
    Main().show();
    EXPECT_FALSE(Main().isMinimized());
    EXPECT_FALSE(DesignCanvas().isVisible());
}

TEST_F(MainWindowTest, OneModeButtonIsDownAndTheBoardFollowsIt)
{
    EXPECT_EQ(ButtonsThatAre(&QToolButton::isChecked), "number");
    Press(Main(), "folder");
    Press(Main(), "folder");
    EXPECT_EQ(ButtonsThatAre(&QToolButton::isChecked), "folder");
    EXPECT_EQ(DesignBoard().Mode(), ClickMode::FolderNumbering);
    EXPECT_EQ(Panel(1), "Click here to show Folder Numbering Wizard");
}

TEST_F(MainWindowTest, TheRunChoiceIsMadeBeforeTheShowStarts)
{
    MainWindow window(m_project);
    QList<bool> choices;
    QObject::connect(&window, &MainWindow::RunRequested,
                     [&] { choices << window.RunsWithoutToolbox(); });
    for (const char *name : {"run", "runs1without", "runs1without", "run", "runs1with"})
        Press(window, name);
    EXPECT_THAT(choices, testing::ElementsAre(false, true, true, true, false));
}

TEST_F(MainWindowTest, TheRunChoiceCarriesACheckMark)
{
    // The menu's own view of an item, as it draws it.
    struct Look : QMenu
    {
        using QMenu::initStyleOption;
    } menu;
    for (const char *name : {"runs1with", "runs1without"}) {
        QStyleOptionMenuItem option;
        menu.initStyleOption(&option, &MenuItem(Main(), name));
        EXPECT_EQ(option.checkType, QStyleOptionMenuItem::NonExclusive) << name;
    }
}

TEST_F(MainWindowTest, PanelsSwitchTheInformationBoxAndOpenTheViewMenu)
{
    QSignalSpy switches(&Main().Status(), &StatusBar::InformationBoxSwitched);
    m_answers.ExpectMessage("Show information box when number run.", MessageStyle::Information,
                            "Information");
    ClickPanel("Panels(1)");
    ClickPanel("Panels(1)");
    EXPECT_EQ(switches, (QList<QVariantList>{{true}, {false}}));

    ClickPanel("Panels(3)");
    EXPECT_THAT(TakePopup(), testing::Contains("Little Toolbox"));
    EnterRunMode();
    ClickPanel("Panels(2)");
    EXPECT_THAT(TakePopup(), testing::IsEmpty());
}

TEST_F(MainWindowTest, LittleToolboxTwiceRestoresTheFirstLayout)
{
    const QRect first = OuterRectangle(Main());
    Press(DesignCanvas(), "wpop1(8)");
    EXPECT_FALSE(Find(Main(), "tbToolBar").isVisible());
    EXPECT_LT(OuterRectangle(Main()).height(), first.height());
    Main().move(100, 100);
    Press(DesignCanvas(), "wpop1(8)");
    EXPECT_EQ(OuterRectangle(Main()), first);
}

TEST_F(MainWindowTest, TheLogoSwingsThereAndBack)
{
    QList<QImage> frames;
    for (int tick = 0; tick <= 17; ++tick) {
        frames.append(Find(Main(), "Logo").grab().toImage());
        QTimerEvent timeout(Find<QTimer>(Main(), "Timer1").timerId());
        QCoreApplication::sendEvent(&Find<QTimer>(Main(), "Timer1"), &timeout);
    }
    EXPECT_EQ(frames.count(frames[8]), 1);
    EXPECT_EQ(frames.lastIndexOf(frames[7]), 9);
    EXPECT_EQ(frames.lastIndexOf(frames[0]), 16);
    EXPECT_EQ(frames.lastIndexOf(frames[1]), 17);
}

TEST_F(MainWindowTest, NoCommandIsLeftUnconnected)
{
    for (QObject *sender : QObjectList{&Main(), &DesignCanvas(), &DesignCanvas().Numbers()}) {
        const QMetaObject &type = *sender->metaObject();
        for (int index = type.methodOffset(); index < type.methodCount(); ++index) {
            const QMetaMethod signal = type.method(index);
            const bool wasConnected = QObject::disconnect(sender, signal, nullptr, QMetaMethod());
            EXPECT_TRUE(wasConnected || !signal.name().endsWith("Requested"))
                << signal.name().data();
        }
    }
}

} // namespace vantrell
