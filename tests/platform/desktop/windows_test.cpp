#include "platform/desktop/twips.h"
#include "platform/desktop/windows.h"

#include <QDialog>
#include <QFontMetrics>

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

} // namespace
} // namespace vantrell
