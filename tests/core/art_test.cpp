#include "core/art.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(ArtIcon, ShowsWhatQtDrawsOfTheDrawingInEveryModeAndSize)
{
    for (const QString name : {"toolbar/open", "toolbar/stop", "kinds/image"}) {
        const QIcon ours = ArtIcon(name);
        const QIcon qts(":/art/" + name + ".svg");
        for (const QSize size : {QSize(32, 32), QSize(16, 16), QSize(40, 24)}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                EXPECT_EQ(ours.pixmap(size, mode).toImage(), qts.pixmap(size, mode).toImage())
                    << name.toStdString() << " at " << size.width() << "x" << size.height()
                    << " in mode " << mode;
            }
        }
        EXPECT_EQ(ours.actualSize({40, 24}), qts.actualSize({40, 24}));
    }
}

} // namespace
} // namespace vantrell
