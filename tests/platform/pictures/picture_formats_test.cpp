#include "picture_files.h"
#include "platform/pictures/picture_loader.h"
#include "support/printers.h"
#include "support/samples.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantrell {

namespace {

struct Case
{
    QString Name;
    QByteArray Bytes;
    QString Expected;
};

void ExpectSketches(const std::vector<Case> &cases)
{
    const ScratchFolder folder;
    for (const auto &[name, bytes, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Sketch(LoadPicture(folder.Write(name, bytes))), expected);
    }
}

QByteArray Psd(const char *header, const QByteArray &rest)
{
    return "8BPS" + Hex("0001 000000000000") + Hex(header) + rest;
}

QByteArray Ioca(const char *size, const char *encodingAndDepth, const QByteArray &data)
{
    return Hex("7000 9101ff 9409 00 0000 0000") + Hex(size) + Hex(encodingAndDepth) + Hex("fe92")
           + BigEndian<quint16>(data.size()) + data + Hex("9300 7100");
}

QByteArray InFields(const QByteArray &segment)
{
    QByteArray document = Hex("5a 0008 d3a8fb 000000");
    for (const char byte : segment)
        document += Hex("5a 0009 d3eefb 000000") + byte;
    return document + Hex("5a 0008 d3a9fb 000000");
}

TEST(PictureFormats, RastersKeepTheirColorsAndTransparency)
{
    const QByteArray targa = Hex("00 00 02 0000000000 0000 0000 0200 0100 20");
    const QByteArray pcx = Hex("0a050108 0000 0000 0100 0000").leftJustified(65, 0);
    ExpectSketches({
        {"padded.tga", targa + Hex("00 0000ff00 00ff0000"), "rg"},
        {"rgb.pcx", (pcx + Hex("03 0200")).leftJustified(128, 0) + Hex("c1ff00 00c1ff 0000"), "rg"},
        {"alpha.pcx", (pcx + Hex("04 0200")).leftJustified(128, 0) + Hex("c2ff 0000 0000 c1ff00"),
         "r."},
        {"rgb.ras",
         Hex("59a66a95 00000002 00000001 00000018 00000006 00000001 00000000 00000000 ff0000 "
             "00ff00"),
         "bg"},
        {"mono.img", Hex("0001 0008 0001 0002 0055 0055 0008 0001 8001 c0"), "kkwwwwww"},
        {"plain.msp", ("DanM" + Hex("0400 0200")).leftJustified(32, 0) + Hex("c0 10"), "wwkk/kkkw"},
        {"packed.msp",
         ("LinS" + Hex("0400 0200")).leftJustified(32, 0) + Hex("0200 0300 01c0 000110"),
         "wwkk/kkkw"},
        {"group4.cal",
         QByteArray("rtype: 1").leftJustified(128)
             + QByteArray("rpelcnt: 000004,000002").leftJustified(1920) + Hex("2ffc004004"),
         "wwkk/wwkk"},
        {"palette.wpg",
         Hex("ff575043 10000000 01160100 00000000 0e0a 0000 0200 ff0000 0000ff 0b0d 0200 0100 0800 "
             "4b00 4b00 020001 1000"),
         "rb"},
    });
}

TEST(PictureFormats, RowsStandAsTheFileOrdersThem)
{
    // A targa of two rows says whether it stores the top or the bottom one first, and whether
    // its rows run from the right.
    const auto targa = [](const char *type, const char *width, const char *order,
                          const char *pixels) {
        return Hex(type) + Hex("0000000000 0000 0000") + Hex(width) + Hex("0200 18") + Hex(order)
               + Hex(pixels);
    };
    const QByteArray pcx = Hex("0a050108 0000 0000 0100 0100").leftJustified(65, 0);
    ExpectSketches({
        {"bottom-up.tga", targa("000002", "0100", "00", "0000ff ff0000"), "b/r"},
        {"top-down.tga", targa("000002", "0100", "20", "0000ff ff0000"), "r/b"},
        {"packed.tga", targa("00000a", "0100", "00", "800000ff 80ff0000"), "b/r"},
        {"leftward.tga", targa("000002", "0200", "30", "0000ff ff0000 00ff00 ffffff"), "br/wg"},
        {"palette.tga", Hex("000101 0000 0200 18 0000 0000 0100 0200 08 00 0000ff ff0000 00 01"),
         "b/r"},
        {"rows.pcx",
         (pcx + Hex("03 0200")).leftJustified(128, 0)
             + Hex("c1ff00 00c1ff 0000 00c1ff c1ff00 0000"),
         "rg/gr"},
        {"rows.ras",
         Hex("59a66a95 00000002 00000002 00000018 0000000c 00000001 00000000 00000000 "
             "ff0000ff0000 00ff0000ff00"),
         "bb/gg"},
        {"rows.img", Hex("0001 0008 0001 0002 0055 0055 0008 0002 8001c0 800103"),
         "kkwwwwww/wwwwwwkk"},
    });
}

TEST(PictureFormats, PsdGivesItsFlattenedPicture)
{
    const char *rgba = "0004 00000001 00000002 0008 0003 00000000 00000000";
    const QByteArray planes = Hex("0000 ffff c000 c000 4000");
    ExpectSketches({
        {"layers.psd", Psd(rgba, Hex("00000006 00000002 ffff") + planes), "r."},
        {"unmixed.psd", Psd(rgba, Hex("00000006 00000002 ffff 0000 a0a0 0000 0000 4040")), "rr"},
        {"selection.psd", Psd(rgba, Hex("00000006 00000002 0001") + planes), "wr"},
        {"cmyk.psd",
         Psd("0004 00000001 00000002 0008 0004", QByteArray(14, 0) + Hex("00ff ffff ffff ff00")),
         "ck"},
        {"deep.psd", Psd("0001 00000001 00000002 0010 0001", QByteArray(14, 0) + Hex("ff00 00ff")),
         "wk"},
        {"lab.psd",
         Psd("0003 00000001 00000003 0008 0009", QByteArray(14, 0) + Hex("8a4bff d1c480 c61080")),
         "rbw"},
        {"float.psd",
         Psd("0001 00000001 00000002 0020 0001", QByteArray(14, 0) + Hex("3e800000 3e000000")),
         "wk"},
        {"packed.psd",
         Psd("0001 00000001 00000004 0008 0001", QByteArray(12, 0) + Hex("0001 0005 80 feff 0000")),
         "wwwk"},
        {"bitmap.psd", Psd("0001 00000001 00000003 0001 0000", QByteArray(14, 0) + Hex("80")),
         "kww"},
    });
}

TEST(PictureFormats, IocaIsReadBareAndFromADocument)
{
    QImage blue(2, 1, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ExpectSketches({
        {"bare.ica", Ioca("0004 0002", "9502 0301", Hex("c0 10")), "kkww/wwwk"},
        {"document.ica", InFields(Ioca("0004 0002", "9502 0301", Hex("c0 10"))), "kkww/wwwk"},
        {"group4.ica", Ioca("0004 0002", "9502 8201", Hex("2ffc004004")), "wwkk/wwkk"},
        {"mirrored.ica", Ioca("0004 0002", "9503 820101", Hex("f43f000220")), "wwkk/wwkk"},
        {"rgb.ica", Ioca("0002 0001", "9502 0301 9601 18", Hex("ff0000 0000ff")), "rb"},
        {"jpeg.ica", Ioca("0002 0001", "9502 8301 9601 18", Encoded(blue, "jpeg")), "bb"},
    });
}

TEST(PictureFormats, DrawingsHaveATransparentGround)
{
    const QByteArray eps = EpsRunning("(hello) print flush 1 0 0 setrgbcolor 0 0 2 2 rectfill");
    ExpectSketches({
        {"talkative.eps", eps, "rr../rr.."},
        {"trailer.eps",
         QByteArray(eps).replace("0 0 4 2", "(atend)") + "%%Trailer\n%%BoundingBox: 0 0 3 1\n",
         "rr."},
        {"shapes.wpg",
         Hex("ff575043 10000000 01160100 00000000 0f06 0100 6400 3200 0102 010e 0204 0000 0000 "
             "0708 0000 0000 3200 3200 1000"),
         "yyy.../yyy.../yyy..."},
    });
}

TEST(PictureFormats, PictGivesItsBitmaps)
{
    const QByteArray frame = Hex("0005 0010 0006 0014");
    const QByteArray old = Hex("0000") + frame + Hex("1101 01 000a") + frame;
    const QByteArray extended =
        Hex("0000 0000 0000 0001 0004 0011 02ff 0c00 fffe 0000 00480000 00480000") + frame
        + Hex("00000000 00a1 0000 0001 5500");
    const QByteArray placing = frame + frame + frame + Hex("0000");
    const auto direct = [&](const char *rowSize, const char *packing, const char *depth,
                            const char *rows) {
        return extended + Hex("009a 000000ff") + Hex(rowSize) + frame + Hex("0000") + Hex(packing)
               + QByteArray(14, 0) + Hex(depth) + QByteArray(14, 0) + frame + frame + Hex("0000")
               + Hex(rows) + Hex("00ff");
    };
    const QByteArray indexed = old + Hex("98 8002") + frame + QByteArray(18, 0) + Hex("0004 0001")
                               + QByteArray(20, 0) + Hex("0001 0001 ffff00000000 0000 0000ffff0000")
                               + frame + frame + Hex("0000 0110 ff");
    ExpectSketches({
        {"old.pct", QByteArray(512, 0) + old + Hex("90 0002") + placing + Hex("c000 ff"), "kkww"},
        {"packed.pct", extended + Hex("0098 0008") + placing + Hex("02 f930 00 00ff"), "wwkk"},
        {"indexed.pct", indexed, "grrg"},
        {"words.pct", direct("8008", "0003", "0010 0003", "06 fe7c00 00001f 00"), "rrrb"},
        {"planes.pct", direct("8010", "0004", "0020 0004", "0a feff0000 fdff fd00 fdff 00"),
         "mmm."},
        {"plain.pct", direct("8010", "0002", "0020 0003", "ff0000 00ff00 0000ff ffffff"), "rgbw"},
    });
}

TEST(PictureFormats, PictDrawsItsShapesAndTexts)
{
    const auto pict = [](const char *size, const char *operations) {
        return Hex("0000 00000000") + Hex(size) + Hex("1101") + Hex(operations) + Hex("ff");
    };
    const char *size = "0003 0004";
    ExpectSketches({
        {"framed.pct", pict(size, "0e 000000cd 31 00000000 00030004 0e 00000199 38"),
         "bbbb/brrb/bbbb"},
        {"lines.pct", pict(size, "22 00000000 0200 23 0002 22 00020000 0000"), "kkkw/wwkw/kwkw"},
        {"pattern.pct", pict(size, "0a aa55aa55aa55aa55 1b 0000ffff0000 34 00000000 00020004"),
         "kgkg/gkgk/wwww"},
        {"wedge.pct", pict(size, "61 fff0fff2 00120012 0000 005a 33 00020000 00030001"),
         "wwkk/wwww/kwww"},
        {"polygon.pct",
         pict(size, "0c 0010 0000 71 001a 0000000000000000 00000010 00000012 00010012 00010010"),
         "kkww/wwww/wwww"},
        {"clipped.pct",
         pict(size, "01 0024 00000000 00030004 0000 0000 0003 7fff 0001 0001 0003 7fff 0002 0000 "
                    "0001 7fff 7fff 31 00000000 00030004"),
         "kkkw/kwww/wwww"},
    });
    const ScratchFolder folder;
    const QString letter = Sketch(
        LoadPicture(folder.Write("text.pct", pict("0028 0028", "0d 0028 0401 28 00240000 014d"))));
    EXPECT_GT(letter.count('k'), 100);
    EXPECT_GT(letter.count('w'), 100);
    EXPECT_NE(LoadFailure(folder.Write("unknown.pct", pict(size, "d0 00000000"))), "");
}

TEST(PictureFormats, MetafileSetsItsText)
{
    const QByteArray metafile =
        Hex("d7cdc69a 0000 0000 0000 2800 2800 4800 00000000 5957"
            "0100 0900 0003 38000000 0100 10000000 0000"
            "05000000 0b02 0000 0000 05000000 0c02 2800 2800 07000000 1b04 0200 0200 0000 0000"
            "10000000 fb02 d8ff 0000 0000 0000 bc02 0000000000000000 417269616c000000"
            "04000000 2d01 0000 07000000 2105 0100 4d00 0000 0000 03000000 0000");
    const QImage picture = LoadPicture(ScratchFolder().Write("letter.wmf", metafile));
    EXPECT_EQ(picture.size(), QSize(40, 40));
    EXPECT_GT(Sketch(picture).count('k'), 100);
    EXPECT_GT(Sketch(picture).count('w'), 100);
}

TEST(PictureFormats, PhotoCdIsTurnedUpright)
{
    // The lower half of the largest picture is bright, and the disc asks for a turn to the left.
    QByteArray disc(0x30000, 0);
    disc.replace(0x800, 7, "PCD_IPI");
    disc[0xE02] = 1;
    for (int row = 0; row < 512; row += 2)
        disc += QByteArray(2 * 768, char(row < 256 ? 0 : 255)) + QByteArray(384, char(156))
                + QByteArray(384, char(137));
    disc += QByteArray(2048, 0);

    const QImage picture = LoadPicture(ScratchFolder().Write("photo.pcd", disc));
    EXPECT_EQ(picture.size(), QSize(512, 768));
    EXPECT_EQ(Sketch(picture.scaled(2, 1)), "kw");
}

TEST(PictureFormats, EverySampleHasItsSizeAndIsNotBlank)
{
    const QList<Sample> samples = SamplesIn("pictures");
    if (samples.isEmpty())
        GTEST_SKIP() << "There are no samples.";
    for (const auto &[path, facts] : samples) {
        SCOPED_TRACE(path);
        const QImage picture = LoadPicture(path);
        EXPECT_EQ(QString("%1x%2").arg(picture.width()).arg(picture.height()),
                  facts.section(' ', 0, 0));
        EXPECT_EQ(PictureSize(path), picture.size());
        EXPECT_FALSE(picture == picture.copy(0, 0, 1, 1).scaled(picture.size()));
    }
}

} // namespace

} // namespace vantrell
