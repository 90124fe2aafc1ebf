#include "picture_files.h"
#include "platform/desktop/failure.h"
#include "platform/pictures/decoded_picture.h"
#include "platform/pictures/picture_loader.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace vantrell {

namespace {

QImage WhiteThenBlack()
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Qt::white);
    picture.setPixelColor(1, 0, Qt::black);
    return picture;
}

TEST(PictureLoader, CommonFormatsAreKnownByTheirContent)
{
    const std::pair<const char *, const char *> files[] = {
        {"a.BMP", "bmp"}, {"a.rle", "bmp"},   {"a.jff", "jpeg"},    {"a.jtf", "tiff"},
        {"a.CUR", "cur"}, {"png.bmp", "png"}, {"jpeg.pcx", "jpeg"}, {"a@2x.tif", "tiff"}};
    const ScratchFolder folder;
    for (const auto &[name, format] : files) {
        SCOPED_TRACE(name);
        folder.Write(name, Encoded(WhiteThenBlack(), format));
        const QImage picture = LoadPicture(folder.Path(QString(name).toUpper()));
        EXPECT_EQ(Sketch(picture), "wk");
        EXPECT_EQ(picture.devicePixelRatio(), 1);
        EXPECT_EQ(PictureSize(folder.Path(name)), QSize(2, 1));
    }
}

TEST(PictureLoader, GifKeepsItsTransparency)
{
    const QByteArray gif = "GIF89a"
                           + Hex("0200 0100 80 00 00 ff0000 000000 21f904 01 0000 01 00"
                                 "2c 0000 0000 0200 0100 00 02 02 440a 00 3b");
    EXPECT_EQ(Sketch(LoadPicture(ScratchFolder().Write("a.gif", gif))), "r.");
}

TEST(PictureLoader, TakesTheLargestIcon)
{
    const QByteArray small = Encoded(WhiteThenBlack(), "png").leftJustified(1024, 0);
    const QByteArray large = Encoded(WhiteThenBlack().scaled(4, 1), "png").leftJustified(1024, 0);
    const QByteArray directory = Hex("0000 0100 0300 0201 0000 0100 2000 00040000 36000000"
                                     "0401 0000 0100 2000 00040000 36040000"
                                     "0201 0000 0100 2000 00040000 36000000");
    const ScratchFolder folder;
    const QString path = folder.Write("a.ico", directory + small + large);
    EXPECT_EQ(Sketch(LoadPicture(path)), "wwkk");
    EXPECT_EQ(PictureSize(path), QSize(4, 1));
}

TEST(PictureLoader, TurnsAPhotographUpright)
{
    const QByteArray turnRight = Hex("ffe1 0022 457869660000 4d4d002a 00000008 0001"
                                     "0112 0003 00000001 00060000 00000000");
    const ScratchFolder folder;
    const QString path =
        folder.Write("a.jpg", Encoded(WhiteThenBlack(), "jpeg").insert(2, turnRight));
    EXPECT_EQ(Sketch(LoadPicture(path)), "w/k");
    EXPECT_EQ(PictureSize(path), QSize(1, 2));
}

TEST(PictureLoader, TakesLargePicturesButNotBoundlessOnes)
{
    const auto emptyBitmap = [](const char *size) {
        return "BM" + Hex("3c000000 00000000 3a000000 28000000") + Hex(size)
               + Hex(
                   "0100 0800 01000000 02000000 00000000 00000000 01000000 00000000 00000000 0001");
    };
    const ScratchFolder folder;
    EXPECT_EQ(LoadPicture(folder.Write("a.bmp", emptyBitmap("28230000 70170000"))).size(),
              QSize(9000, 6000));
    EXPECT_EQ(LoadFailure(folder.Write("b.bmp", emptyBitmap("803e0000 803e0000"))),
              "Cannot read b.bmp: The picture is too large.");
}

TEST(PictureLoader, FailsOnWhatIsNoPicture)
{
    const ScratchFolder folder;
    const QString endings =
        "bmp jpg gif tif ico tga pcx ras psd pcd img msp wmf mac cal wpg pct eps ica";
    for (const QString &ending : endings.split(' ')) {
        SCOPED_TRACE(ending);
        EXPECT_THROW(LoadPicture(folder.Write("empty." + ending)), Failure);
        EXPECT_THROW(
            PictureSize(folder.Write("text." + ending, QByteArray("Dear reader, ").repeated(400))),
            Failure);
    }
    EXPECT_THROW(LoadPicture(folder.Path("missing.bmp")), Failure);
    EXPECT_THROW(LoadPicture(folder.Write("cut.bmp", Encoded(WhiteThenBlack(), "bmp").left(30))),
                 Failure);
    EXPECT_EQ(LoadFailure(folder.Write("a.cmp", "any")),
              "Cannot read a.cmp: This picture format cannot be read.");
}

TEST(PictureLoader, DistrustsTheDecodersAnswer)
{
    const auto answer = [](qint32 width, qint32 height, int pixels) {
        const qint32 header[] = {width, height};
        return QByteArray(reinterpret_cast<const char *>(header), sizeof header)
               + QByteArray(4 * pixels, '\xFF');
    };
    EXPECT_EQ(Sketch(PictureFromAnswer(answer(2, 1, 2))), "ww");
    for (const QByteArray &wrong :
         {QByteArray("abc"), answer(0, 0, 0), answer(2, 1, 1), answer(2, 1, 3), answer(-1, -1, 1),
          answer(65536, 65537, 65536)})
        EXPECT_THROW(PictureFromAnswer(wrong), Failure);
}

TEST(PictureReadAhead, GivesWhatLoadPictureGivesOnceAndOnlyForItsOwnFile)
{
    const ScratchFolder folder;
    const QString picture = folder.Write("a.BMP", Encoded(WhiteThenBlack(), "png"));
    const QString other = folder.Write("b.bmp", Encoded(WhiteThenBlack(), "bmp"));
    PictureReadAhead ahead(folder.Path("A.bmp"));
    EXPECT_EQ(ahead.Take(other), std::nullopt);
    const std::optional<QImage> read = ahead.Take(picture);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, LoadPicture(picture));
    EXPECT_EQ(ahead.Take(picture), std::nullopt);

    PictureReadAhead outdated(picture);
    folder.Write("a.BMP", Encoded(WhiteThenBlack(), "bmp"));
    EXPECT_EQ(outdated.Take(picture), std::nullopt);
}

TEST(PictureReadAhead, FailsAsLoadPictureWouldButLeavesTheDecoderAlone)
{
    const ScratchFolder folder;
    const QString cut = folder.Write("cut.bmp", Encoded(WhiteThenBlack(), "bmp").left(30));
    PictureReadAhead damaged(cut);
    try {
        damaged.Take(cut);
        ADD_FAILURE() << "A damaged picture was read.";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.Description(), LoadFailure(cut));
    }

    // The decoder program lets events run, which only the window's thread may do.
    for (const QString &path : {folder.Write("text.tga", "Dear reader"), folder.Path("none.bmp")}) {
        PictureReadAhead ahead(path);
        EXPECT_EQ(ahead.Take(path), std::nullopt) << path.toStdString();
    }
}

} // namespace

} // namespace vantrell
