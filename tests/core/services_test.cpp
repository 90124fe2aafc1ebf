#include "core/gradient.h"
#include "core/progress_dial.h"
#include "core/settings_file.h"
#include "core/side_file.h"
#include "platform/desktop/files.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QPainter>
#include <QWindow>

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(SettingsFile, ChangesOneKeyAndKeepsTheRest)
{
    const ScratchFolder folder;
    const QString file = folder.Write("a.ini", "[size]\nTop = 1\n[Other]\nLeft=9\n");
    EXPECT_EQ(GetIniString("SIZE", "top", file), "1");
    EXPECT_EQ(GetIniString("SIZE", "Left", file), "");

    PutIniString("SIZE", "Top", "2", file);
    PutIniString("SIZE", "Left", "-3", file);
    EXPECT_EQ(ReadTextFile(file), "[size]\r\nTop=2\r\nLeft=-3\r\n[Other]\r\nLeft=9\r\n");

    PutIniString("New", "Long", QString(300, 'x'), folder.Path("b.ini"));
    EXPECT_EQ(GetIniString("New", "Long", folder.Path("b.ini")).size(), 254);
    PutIniString("New", "Key", "1", folder.Path("not yet/made/c.ini"));
    EXPECT_EQ(GetIniString("New", "Key", folder.Path("not yet/made/c.ini")), "1");
    EXPECT_NO_THROW(PutIniString("New", "Key", "1", folder.Write("in the way") + "/c.ini"));
}

TEST(SideFile, GivesTheBackgroundOfARichTextFile)
{
    const ScratchFolder folder;
    const QString letter = folder.Path("my.rtf/Letter.RTF");
    EXPECT_EQ(ReadRtfBackColor(letter), QColor(Qt::white));
    const std::pair<QByteArray, std::optional<QColor>> rows[] = {
        {"255\n7", Qt::red}, {"&HFF0000", Qt::blue}, {"green", Qt::black}, {"", std::nullopt}};
    for (const auto &[text, color] : rows) {
        folder.Write("my.rtf/letter.log", text);
        EXPECT_EQ(ReadRtfBackColor(letter), color) << text.toStdString();
    }
}

TEST(Gradient, FadesToBlackInBandsOverTheScreensHeight)
{
    QImage image(8, 768, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintGradient(painter, {}, 768);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));

    PaintGradient(painter, {.Red = true, .Blue = true}, 768);
    EXPECT_EQ(image.pixelColor(7, 9), QColor(240, 0, 240));
    EXPECT_EQ(image.pixelColor(7, 10), QColor(237, 0, 237));
    EXPECT_EQ(image.pixelColor(7, 767), QColor(Qt::black));
}

TEST(ProgressDial, SweepsFromLeftToRight)
{
    EXPECT_EQ(NeedleAt(0).p2().toPoint(), QPoint(0, 3330));
    EXPECT_EQ(NeedleAt(100).p2().toPoint(), QPoint(2198, 3072));
}

TEST(ProgressDial, FloatsOverTheMiddleOfItsOwnerAndStaysOnTheScreen)
{
    QWidget owner;
    const auto offCentre = [&owner](const QWidget &dial) {
        return (dial.geometry().center() - owner.geometry().center()).manhattanLength();
    };
    owner.setGeometry(300, 200, 400, 300);
    owner.show();
    EXPECT_LE(offCentre(ProgressDial(owner)), 1);

    // The main window may be a strip along the top of the screen.
    owner.setGeometry(0, 0, 60, 40);
    const ProgressDial dial(owner);
    EXPECT_EQ(dial.geometry().topLeft(), QPoint(0, 0));
    EXPECT_TRUE(dial.windowHandle()->transientParent() == owner.windowHandle());
}

} // namespace
} // namespace vantrell
