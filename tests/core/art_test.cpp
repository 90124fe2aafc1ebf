#include "core/art.h"
#include "core/drawing.h"

#include <QDirIterator>
#include <QFile>
#include <QSvgRenderer>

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

TEST(ArtPicture, ShowsWhatQtDrawsOfEveryDrawingWhetherTheBuildDrewItOrNot)
{
    QDirIterator drawings(":/art", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (drawings.hasNext()) {
        const QString path = drawings.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const bool hasWords = file.readAll().contains("<text");
        EXPECT_EQ(QFile::exists(PredrawnPath(path)), !hasWords) << path.toStdString();

        const QString name = path.mid(6).chopped(4);
        const QSize size = QSvgRenderer(path).defaultSize();
        EXPECT_EQ(ArtPicture(name).toImage(), QIcon(path).pixmap(size).toImage())
            << name.toStdString();
    }
}

} // namespace
} // namespace vantrell
