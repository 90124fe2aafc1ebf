#include "platform/desktop/twips.h"
#include "platform/desktop/windows.h"

#include <QDialog>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(FixedFrame, GrowsForItsCaptionAndNotOtherwise)
{
    constexpr QSize Small(1620, 750);
    QDialog captioned;
    captioned.setWindowTitle("Select number to be hidden (0 screen)");
    FixFrame(captioned, Small);
    QFont bold = captioned.font();
    bold.setBold(true);
    EXPECT_GT(captioned.width(), QFontMetrics(bold).horizontalAdvance(captioned.windowTitle()));
    EXPECT_EQ(captioned.height(), ToPixels(Small.height()));
    EXPECT_EQ(captioned.minimumSize(), captioned.maximumSize());

    QDialog untitled;
    FixFrame(untitled, Small, CloseBox::Hidden);
    EXPECT_EQ(untitled.size(), ToPixels(Small));
    EXPECT_FALSE(untitled.windowFlags() & Qt::WindowCloseButtonHint);
}

// As in run mode: the backdrop keeps the player above itself, and the player the main window.
TEST(BoxOwner, IsTheTopmostOfTheWindowsThatTheActiveOneKeepsAboveItself)
{
    QWidget backdrop;
    QWidget player;
    QWidget mainWindow;
    QWidget stranger;
    SetOwner(player, &backdrop);
    SetOwner(mainWindow, &player);
    for (QWidget *window : {&backdrop, &player, &mainWindow, &stranger})
        window->show();
    backdrop.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop));
    EXPECT_EQ(BoxOwner(), &mainWindow);
    mainWindow.hide();
    EXPECT_EQ(BoxOwner(), &player);

    stranger.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stranger));
    EXPECT_EQ(BoxOwner(), &stranger);
}

} // namespace
} // namespace vantrell
