#include "platform/desktop/deferred_icon.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace vantrell {
namespace {

TEST(DeferredIcon, MakesItsPictureOnlyOnceItIsNeeded)
{
    int made = 0;
    const QIcon icon = DeferredIcon([&made] {
        ++made;
        QPixmap picture(8, 8);
        picture.fill(Qt::red);
        return QIcon(picture);
    });
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(made, 0);

    EXPECT_EQ(icon.pixmap(8).toImage().pixel(3, 3), QColor(Qt::red).rgb());
    EXPECT_EQ(icon.actualSize({16, 16}), QSize(8, 8));
    EXPECT_EQ(made, 1);
}

TEST(DeferredIcon, TheMenuBarsOverflowButtonKeepsItsPicture)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    for (const QStyle::StandardPixmap picture :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon ours = QApplication::style()->standardIcon(picture);
        const QIcon fusions = fusion->standardIcon(picture);
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            EXPECT_EQ(ours.pixmap(16, mode).toImage(), fusions.pixmap(16, mode).toImage());
    }
}

} // namespace
} // namespace vantrell
