// Writes small files of each format into the corpus of the target that reads it, so that fuzzing
// starts from files that get past each library's own checks: make_seeds CORPUS_FOLDER

#include "decoder/wire/table_wire.h"
#include "support/bytes.h"
#include "support/project_fixtures.h"
#include "support/table_fixtures.h"

#include <QBuffer>
#include <QDataStream>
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

// A cell with a format byte; F2 shows a date, F7 a time of day, FF the sheet's default.
QByteArray Cell(int type, int row, int column, const QByteArray &data, char format = '\xFF')
{
    return SheetRecord(type, format + Word(column) + Word(row) + data);
}

// A sheet of each kind of cell, under the version of the first record.
QByteArray Worksheet(const char *version)
{
    const QByteArray minus = Hex("0800 050500 050500 0a 03"); // the formula A1-A1
    return SheetRecord(0x00, Hex(version)) + SheetRecord(0x06, Hex("0000 0000 0300 0600"))
           + Cell(0x0F, 0, 0, QByteArray("'Name") + '\0')
           + Cell(0x0F, 0, 1, QByteArray("^When") + '\0')
           + Cell(0x0F, 0, 2, QByteArray("\"Time") + '\0')
           + Cell(0x0E, 1, 0, LittleEndian(1234567.891))
           + Cell(0x0E, 1, 1, LittleEndian(36526.0), '\xF2')
           + Cell(0x0E, 1, 2, LittleEndian(0.75), '\xF7') + Cell(0x0D, 2, 0, Word(-3))
           + Cell(0x0D, 2, 1, Word(36000), '\xF3') + Cell(0x0E, 2, 2, LittleEndian(2.5), '\xF8')
           + Cell(0x10, 3, 0, LittleEndian(0.0) + minus)
           + Cell(0x10, 3, 1, Hex("010000000000f07f 0500 06 6f6b00 03"))
           + Cell(0x33, 3, 1, QByteArray("ok") + '\0') + SheetRecord(0x01);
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

// A table of each type of cell, one with memos in each kind of memo file, and one of the binary
// types; the fuzz target finds a table's memos after the word MEMOFILE.
QList<std::pair<QString, QByteArray>> DbaseSeeds()
{
    const QByteArray cells =
        DbaseTable({{"TEXT", 'C', 6}, {"PRICE", 'N', 8}, {"BORN", 'D', 8}, {"OK", 'L', 1}},
                   {{" Ann", "-1234.50", "18991231", "y"}, {"Bo", "********", "00000000", "F"}});
    const QByteArray memos = DbaseTable({{"NOTE", 'M', 10}}, {{"         1"}, {""}}) + "MEMOFILE";
    const QByteArray header(512, '\0');
    QByteArray binary = DbaseTable(
        {{"I", 'I', 4}, {"B", 'B', 8}, {"T", 'T', 8}, {"V", 'V', 4}, {"_NullFlags", '0', 1}},
        {{LittleEndian<qint32>(-7), LittleEndian(0.25),
          LittleEndian<qint32>(2451545) + LittleEndian<qint32>(43199999), "ab?\x02", "\x03"}});
    binary = Patched(Patched(binary, 0, "\x32"), 32 + 18, "\x02");
    return {
        {"cells.dbf", cells},
        {"memo3.dbf", Patched(memos, 0, "\x83") + header + "one \x8D\nline\x1A\x1A"},
        {"memo4.dbf", Patched(memos, 0, "\x8B") + Patched(header + header, 20, Hex("0004"))
                          + Hex("ffff0800 0b000000") + "two"},
        {"memofox.dbf", Patched(memos, 0, "\xF5") + Patched(header, 6, Hex("0200"))
                            + Hex("00000001 00000005") + "three"},
        {"binary.dbf", binary},
    };
}

QByteArray ExcelCell(int type, int row, int column, int style, const QByteArray &data)
{
    return SheetRecord(type, Word(row) + Word(column) + Word(style) + data);
}

// A workbook of shared texts, formats and each kind of cell, and a worksheet of before workbooks.
QList<std::pair<QString, QByteArray>> ExcelSeeds()
{
    const QByteArray settings =
        SheetRecord(0x22, Word(0)) + SheetRecord(0x41E, Word(164) + Word(6) + '\0' + "h:mm:ss")
        + SheetRecord(0xE0, Word(0) + Word(0)) + SheetRecord(0xE0, Word(0) + Word(14))
        + SheetRecord(0xE0, Word(0) + Word(164))
        + SheetRecord(0xFC, Hex("03000000 02000000 0400 08 0100") + "ab")
        + SheetRecord(0x3C, Hex("01 1604 6400 0000"))
        + SheetRecord(0x3C, Hex("0000 0100 00") + "x");
    const QByteArray cells =
        ExcelCell(0xFD, 0, 0, 0, LittleEndian<quint32>(0))
        + ExcelCell(0xFD, 0, 1, 0, LittleEndian<quint32>(1))
        + ExcelCell(0x204, 0, 2, 0, Hex("0100 00") + "A")
        + ExcelCell(0xBD, 1, 0, 0, Hex("e6ffffff 0000 e7c00000 0000 0000f83f 0200"))
        + ExcelCell(0x203, 1, 2, 1, LittleEndian(36526.75))
        + ExcelCell(0x203, 2, 0, 2, LittleEndian(0.5))
        + ExcelCell(0x06, 2, 1, 0, Hex("000000000000ffff")) + SheetRecord(0x4BC)
        + SheetRecord(0x207, Hex("0200 00") + "ok") + ExcelCell(0x205, 2, 2, 0, Hex("0701"));
    const QByteArray old =
        SheetRecord(0x409, Hex("0000 1000")) + SheetRecord(0x42, Word(1251))
        + SheetRecord(0x41E, Hex("0000 01") + "0") + SheetRecord(0x41E, Hex("0000 03") + "d/m")
        + SheetRecord(0x443, Hex("0001")) + ExcelCell(0x204, 0, 0, 0, Hex("0200 c4e0"))
        + ExcelCell(0x406, 1, 0, 0, LittleEndian(36526.0)) + SheetRecord(0x0A);
    return {{"book.xls", Workbook(settings, cells)}, {"old.xls", old}};
}

// A table of each type, and one of memos in their own block and in a shared one.
QList<std::pair<QString, QByteArray>> ParadoxSeeds()
{
    QByteArray memos(3 * 4096, '\0');
    memos = Patched(memos, 0x1000 + 12 + 5 * 0x3F, "\x15");
    memos = Patched(Patched(memos, 0x1150, "shared"), 0x2009, "own");
    return {
        {"types.db", ParadoxTable(Hex("0103 0302 0404 0508 0901 0204 1404 1702"),
                                  {Hex("9b6c00 8005 80010000 bff8000000000000 81 800b2408 82932e00"
                                       "c2 00000000000000000000000000012345"),
                                   QByteArray(43, '\0')})},
        {"memos.db", ParadoxTable(Hex("0c0c"), {"sh" + Hex("3f100000 06000000 0100"),
                                                "ow" + Hex("ff200000 03000000 0100")})
                         + "MEMOFILE" + memos},
    };
}

// Queries of the table t, whose columns n, s, d, b and z hold a number, a text, a moment, a truth
// and nothing.
QList<std::pair<QString, QByteArray>> SqlSeeds()
{
    return {
        {"calculate.sql", "SELECT 7 / 2, 7 \\ 2, 7 Mod 4, -2 ^ 2, \"a\" & 1 + 2 & Null, "
                          "#2/1/98# + 1, UCase(s), Mid(s, 2, 1), IIf(b, n, 'no') FROM t"},
        {"filter.sql",
         "SELECT * FROM t WHERE s LIKE '?b*' AND n BETWEEN 1 AND 3 AND d < #1/1/2000# "
         "AND z IS NULL AND n IN (SELECT n FROM t) OR NOT b"},
        {"group.sql", "SELECT TOP 1 s, Count(*) AS c, Sum(n) FROM t GROUP BY s HAVING Count(*) > 0 "
                      "ORDER BY c DESC, 1"},
        {"join.sql", "SELECT DISTINCT a.[s] FROM t AS a LEFT JOIN t b ON a.n = b.n "
                     "UNION SELECT 'x' ORDER BY 1"},
    };
}

// Text in styles and indents, a table and pictures.
QList<std::pair<QString, QByteArray>> RtfSeeds()
{
    const QByteArray header = R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\froman Plain;}
{\f1\fcharset204 Cyrillic;}{\f2\fcharset2 Symbol;}}{\colortbl;\red255\green0\blue0;})";
    const QByteArray png = Encoded(Picture(QImage::Format_ARGB32), "png");
    const QByteArray dib = Encoded(Picture(QImage::Format_RGB32), "bmp").mid(14);
    return {
        {"text.rtf", header + R"(a{\b\i\ul\strike\f1\fs21\cf1\highlight1\super b\'e9\u1046?}
\plain{\listtext\pard -\tab}\li900\fi-600\tx3000 c\tab d\par\pard\sb150\sl480\slmult1\qr e
\par\trowd\cellx1500\clcbpat1\cellx4500\intbl f\cell g\cell\row\pard h\line{\*\x i}})"},
        {"pictures.rtf", header + R"({\pict\picwgoal300\pichgoal300\pngblip\bin)"
                             + QByteArray::number(png.size()) + ' ' + png + R"(}{\pict\dibitmap0 )"
                             + dib.toHex() + "}}"},
    };
}

// A header of styles and a back picture, and two pages linked to each other.
QByteArray HypertextSeed()
{
    return "0\r\n0\r\n0\r\n0\r\nArial\r\n10\r\n0\r\n-1\r\nTrue\r\nmaybe\r\n1\r\nArial\r\n30\r\n"
           "255\r\nFalse\r\n0\r\n0\r\n0\r\n\r\n18\r\n16711680\r\n65535\r\nback.bmp\r\n"
           "lead ##Say|Mone@two| ##Run|R1,2| ##Go|gIntro|\r\n"
           "###Introduction\r\nsome words ##back|g|\r\n###Intro\r\nthe end";
}

// Each kind of statement.
QList<std::pair<QString, QByteArray>> ScriptSeeds()
{
    return {
        {"lists.mcr", "Run 4 - 2,  5,\r\nHide 3-2,4-\r\nHide all\r\nFront 2\r\nBack 3\r\n"
                      "Delay 2.5 Hide 1\r\nRun a.gif,logo.shw\r\nRem Run 1\r\n'Run 2\r\nEnd show"},
        {"values.mcr", "Value1=10\r\nIf Value1>5 Then Value2=1 Else Value2=2\r\nRun Value2\r\n"
                       "If 1 Then Run 1 Else If 2=2 Then Run Variable1,Value1\r\n10\r\n"
                       "Value1=Value1+&H1\r\nIf Value1<13 Then Go 10\r\nValue3=1/0"},
        {"loops.mcr", "StartLoop 2\r\nRun 1\r\nStartLoop Value1\r\nGo x\r\nEndLoop\r\nx\r\n"
                      "Run 2\r\nEndLoop\r\nEnd\r\nRun 3"},
    };
}

// What the decoder answers for a table of a number and a text, and for a picture of two pixels.
QList<std::pair<QString, QByteArray>> AnswerSeeds()
{
    QByteArray table;
    QDataStream stream(&table, QIODevice::WriteOnly);
    stream.setByteOrder(wire::TableByteOrder);
    stream << quint16(2) << QString("n") << true << QString("s") << false;
    stream << QString("2.5") << QString("Äb") << QString() << QString("");
    const qint32 size[] = {2, 1};
    const QByteArray picture =
        QByteArray(reinterpret_cast<const char *>(size), sizeof size) + Hex("ff0000ff 00ff0080");
    return {{"table", table}, {"picture", picture}};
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
    const std::pair<QString, QList<std::pair<QString, QByteArray>>> formats[] = {
        {"dbase", DbaseSeeds()},
        {"excel", ExcelSeeds()},
        {"paradox", ParadoxSeeds()},
        {"sql", SqlSeeds()},
        {"rtf", RtfSeeds()},
        {"hypertext", {{"pages.hpt", HypertextSeed()}}},
        {"project", {{"version1", EveryKindOfNumber(1)}, {"version2", EveryKindOfNumber(2)}}},
        {"script", ScriptSeeds()},
        {"answers", AnswerSeeds()},
    };
    for (const auto &[target, seeds] : formats) {
        for (const auto &[name, bytes] : seeds)
            written = written && Write(corpus + '/' + target, name, bytes);
    }
    return written ? 0 : 1;
}
