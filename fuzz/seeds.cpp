// Writes small files of each format into the corpus of the target that reads it, so that fuzzing
// starts from files that get past each library's own checks: make_seeds CORPUS_FOLDER

#include "support/bytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>

namespace {

using namespace vantrell;

QByteArray Word(int number)
{
    return LittleEndian(quint16(number));
}

// A record of a Lotus worksheet: its type, its size and its data.
QByteArray Record(int type, const QByteArray &data = {})
{
    return Word(type) + Word(int(data.size())) + data;
}

// A cell with a format byte; F2 shows a date, F7 a time of day, FF the sheet's default.
QByteArray Cell(int type, int row, int column, const QByteArray &data, char format = '\xFF')
{
    return Record(type, format + Word(column) + Word(row) + data);
}

// A sheet of each kind of cell, under the version of the first record.
QByteArray Worksheet(const char *version)
{
    const QByteArray minus = Hex("0800 050500 050500 0a 03"); // the formula A1-A1
    return Record(0x00, Hex(version)) + Record(0x06, Hex("0000 0000 0300 0600"))
           + Cell(0x0F, 0, 0, QByteArray("'Name") + '\0')
           + Cell(0x0F, 0, 1, QByteArray("^When") + '\0')
           + Cell(0x0F, 0, 2, QByteArray("\"Time") + '\0')
           + Cell(0x0E, 1, 0, LittleEndian(1234567.891))
           + Cell(0x0E, 1, 1, LittleEndian(36526.0), '\xF2')
           + Cell(0x0E, 1, 2, LittleEndian(0.75), '\xF7') + Cell(0x0D, 2, 0, Word(-3))
           + Cell(0x0D, 2, 1, Word(36000), '\xF3') + Cell(0x0E, 2, 2, LittleEndian(2.5), '\xF8')
           + Cell(0x10, 3, 0, LittleEndian(0.0) + minus)
           + Cell(0x10, 3, 1, Hex("010000000000f07f 0500 06 6f6b00 03"))
           + Cell(0x33, 3, 1, QByteArray("ok") + '\0') + Record(0x01);
}

QByteArray Encoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(picture);
    return bytes;
}

// Four pixels across and three down, of colours and transparency.
QImage Picture(QImage::Format format)
{
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 2, 2, Qt::red);
    painter.fillRect(2, 1, 2, 2, QColor(0, 0, 255, 128));
    painter.end();
    return picture.convertToFormat(format);
}

QByteArray Pict(const char *operations)
{
    return Hex("0000 00000000 0003 0004 1101") + Hex(operations) + Hex("ff");
}

// The fuzz target for pictures reads a file with one of these endings as the program does.
QByteArray PictureSeeds(const QString &ending)
{
    const QImage colours = Picture(QImage::Format_ARGB32);
    if (ending == "bmp")
        return Encoded(Picture(QImage::Format_RGB32), "bmp");
    if (ending == "rle")
        return Encoded(Picture(QImage::Format_Indexed8), "bmp");
    if (ending == "jpg")
        return Encoded(Picture(QImage::Format_RGB32), "jpeg");
    if (ending == "tif")
        return Encoded(colours, "tiff");
    if (ending == "ico")
        return Encoded(colours, "ico");
    if (ending == "png")
        return Encoded(colours, "png");
    // Two pixels of a palette of two, as a GIF of 1989.
    return Hex("474946383961 0200 0100 80 00 00 ff0000 0000ff 2c 0000 0000 0200 0100 00 02 02 "
               "4c01 00 3b");
}

bool Write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(folder);
    QFile file(folder + '/' + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("make_seeds CORPUS_FOLDER\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QString corpus = QString::fromLocal8Bit(argv[1]);
    const QString lotus = corpus + "/lotus";
    const QString pictures = corpus + "/pictures";
    bool written = Write(lotus, "seed.wk1", Worksheet("0604"))
                   && Write(lotus, "seed.wks", Worksheet("0404"))
                   && Write(lotus, "seed.wq1", Worksheet("2051"));
    for (const QString ending : {"bmp", "rle", "jpg", "tif", "ico", "png", "gif"})
        written =
            written && Write(pictures, "seed-" + ending, ending.toLatin1() + PictureSeeds(ending));
    const std::pair<const char *, QByteArray> decoded[] = {
        {"shapes.wpg",
         Hex("ff575043 10000000 01160100 00000000 0f06 0100 6400 3200 0102 010e 0204 0000 0000 "
             "0708 0000 0000 3200 3200 0904 0000 0000 1000")},
        {"bitmap.wpg",
         Hex("ff575043 10000000 01160100 00000000 0e0a 0000 0200 ff0000 0000ff 0b0d 0200 0100 "
             "0800 4b00 4b00 020001 1000")},
        {"layers.psd", "8BPS"
                           + Hex("0001 000000000000 0004 00000001 00000002 0008 0003 "
                                 "00000000 00000000 00000006 00000002 ffff 0000 ffff c000 "
                                 "c000 4000")},
        {"plain.msp", ("DanM" + Hex("0400 0200")).leftJustified(32, 0) + Hex("c0 10")},
        {"packed.msp",
         ("LinS" + Hex("0400 0200")).leftJustified(32, 0) + Hex("0200 0300 01c0 000110")},
        {"shapes.pct", "PI"
                           + Pict("0e 000000cd 31 00000000 00030004 22 00000000 0200 "
                                  "0a aa55aa55aa55aa55 34 00000000 00020004")
                                 .sliced(2)},
        {"bare.ica", Hex("7000 9101ff 9409 00 0000 0000 0004 0002 9502 0301 fe92 0002 c010 "
                         "9300 7100")},
        {"group4.ica", Hex("7000 9101ff 9409 00 0000 0000 0004 0002 9502 8201 fe92 0005 "
                           "2ffc004004 9300 7100")},
    };
    for (const auto &[name, bytes] : decoded)
        written = written && Write(pictures, name, bytes);
    return written ? 0 : 1;
}
