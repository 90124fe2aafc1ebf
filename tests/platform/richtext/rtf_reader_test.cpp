#include "platform/richtext/rtf_reader.h"
#include "support/bytes.h"

#include "platform/richtext/rich_text_box.h"
#include "support/printers.h"
#include "support/samples.h"
#include "support/scratch_folder.h"

#include <QBuffer>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextTable>
#include <QTimer>

#include <gtest/gtest.h>

namespace vantrell {
namespace {

const QByteArray Header = R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\froman Plain{\*\falt X};}
{\f1\fcharset204 Cyrillic;}{\f2\fcharset128 Japanese;}{\f3\fcharset2 Symbol;}\f4 Wingdings;}
{\colortbl;\red255\green0\blue0;\red0\green0\blue255;})";

QByteArray RedImage(const char *format)
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, format, 100);
    return buffer.data();
}

QByteArray Words(std::initializer_list<qint64> words)
{
    return LittleEndian<quint16>(words);
}

QByteArray Record(int function, const QByteArray &parameters)
{
    return Words({3 + int(parameters.size()) / 2, 0, function}) + parameters;
}

QByteArray Metafile(const QByteArray &records)
{
    return Words({1, 9, 0x300, 12 + int(records.size()) / 2, 0, 2, 7, 0, 0}) + records
           + Record(0, {});
}

QByteArray Picture(const QByteArray &data)
{
    return R"({\pict{\*\blipuid ab}\picwgoal300\pichgoal300\picscalex200)" + data + '}';
}

QByteArray RedDrawing()
{
    const QByteArray window = Record(0x020B, Words({50, 50})) + Record(0x020C, Words({500, 1000}));
    const QByteArray brush = Record(0x02FC, Words({0, 0xFF, 0, 0})) + Record(0x012D, Words({0}));
    const QByteArray rectangle = Record(0x041B, Words({550, 1050, 50, 50}));
    return Picture("\\wmetafile8 " + Metafile(window + brush + rectangle).toHex());
}

class RtfReader : public testing::Test
{
protected:
    void LoadFile(const QByteArray &bytes) { m_box.LoadRichText(m_folder.Write("a.rtf", bytes)); }
    void Load(const QByteArray &body) { LoadFile(Header + body + '}'); }

    QTextCursor Find(const QString &text) const
    {
        return m_box.document()->find(text, 0, QTextDocument::FindCaseSensitively);
    }

    int LeftOf(const QString &text)
    {
        QTextCursor cursor = Find(text);
        cursor.setPosition(cursor.selectionStart());
        return m_box.cursorRect(cursor).left() - int(m_box.document()->documentMargin());
    }

    /// Expects the content to be one red picture of 40 by 20 pixels.
    void ExpectRedPicture()
    {
        ASSERT_EQ(m_box.Text(), QChar(QChar::ObjectReplacementCharacter));
        const QTextImageFormat format = m_box.currentCharFormat().toImageFormat();
        EXPECT_EQ(QSize(format.width(), format.height()), QSize(40, 20));
        const QColor shown = m_box.viewport()->grab().toImage().pixelColor(24, 14);
        EXPECT_TRUE(shown.red() > 240 && shown.green() < 15) << shown.name();
    }

    ScratchFolder m_folder;
    RichTextBox m_box;
};

TEST_F(RtfReader, ReadsTheText)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"a\\par b\r\nc\\\nd\\par", "a\r\nbc\r\nd"},
        {R"(\{\\\}\~\tab\emdash\line x)", "{\\}\u00A0\t—\u2028x"},
        {R"(\'bf{\f1\'c6}{\f2\'83\\\'82\'a0}\'bf)", "żЖソあż"},
        {R"({\f3 a\'b7\u-3913?}{\f4\'fc})", "α••✓"},
        {R"(\u8364?a{\uc2\u8364\'80\'80b\u8364}c\u-10240?\u-8398?)", "€a€b€c\U00010332"},
        {R"(a\unknown-12 b{\*\unknown x{y}\bin2 }}}c{\info{\title x}}{\v x}d)", "abcd"},
        {R"({\field{\*\fldinst HYPERLINK "file:///x"}{\fldrslt link}})", "link"},
        {R"({\pntext 1.\tab}{\*\pn\pndec{\pntxta .}}item)", "1.\titem"},
        {R"(a{\pict\pngblip 00}{\pict\emfblip 00}b)", "ab"},
        {"a}after the end", "a"},
        {R"(a\fs99999999999\li-99999999999 b\bin99999 c)", "ab"},
        {QByteArray(200000, '{') + "deep", "deep"},
    };
    for (const auto &[body, text] : cases) {
        Load(body);
        EXPECT_EQ(m_box.Text(), text) << body.left(80).constData();
    }
}

TEST_F(RtfReader, SparesTheLayoutWhatWouldFreezeIt)
{
    const QByteArray endless = QByteArray("twelve ").repeated(2000) + QByteArray(20000, 'x');
    Load(endless);
    EXPECT_TRUE(m_box.Text().remove("\r\n") == endless);
    EXPECT_EQ(m_box.Text().count("twelve \r\n"), 1);
    EXPECT_EQ(m_box.Text().count("x\r\nx"), 1);

    m_box.show();
    Load(R"(\fs1000\sl24000\slmult1 )" + QByteArray("tall\\par ").repeated(1000));
    EXPECT_TRUE(m_box.Text().startsWith("tall\r\ntall"));
    EXPECT_LT(m_box.document()->size().height(), 8'000'000);
}

TEST_F(RtfReader, TellsRtfFromOtherFiles)
{
    LoadFile("\xEF\xBB\xBF\r\n{\\rtf1 text}");
    EXPECT_EQ(m_box.Text(), "text");
    LoadFile("not {\\rtf1 text}\n");
    EXPECT_EQ(m_box.Text(), "not {\\rtf1 text}\r\n");
}

TEST_F(RtfReader, CharacterFormatsEndWithTheirGroupOrWhenSwitchedOff)
{
    Load(R"(before{\b\i\ul\strike\f1\fs21\cf1\highlight2\super fancy}after
{\b\i\ul\strike\cf1\b0\i0\ulnone\strike0\cf0 off}\b\f1\fs40\plain\fs2424 reset)");
    EXPECT_EQ(StyleAt(Find("fancy")),
              (TextStyle{true, true, true, true, "Cyrillic", 10.5, Qt::red}));
    EXPECT_EQ(Find("fancy").charFormat().background().color(), Qt::blue);
    EXPECT_EQ(Find("fancy").charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    for (const char *text : {"before", "after", "off", "reset"})
        EXPECT_EQ(StyleAt(Find(text)),
                  (TextStyle{false, false, false, false, "Plain", 12, Qt::black}))
            << text;
}

TEST_F(RtfReader, PlacesTextByIndentsTabsAndTheRightMargin)
{
    m_box.SetRightMargin(4500);
    m_box.show();
    Load(R"({\listtext\pard -\tab}\li900\fi-600\tx3000 hanging\tab stop\tab on\par
\pard\li300\sb150\sa300\sl480\slmult1 spaced\par\pard\qr right|)");
    EXPECT_EQ(LeftOf("-"), 20);
    EXPECT_EQ(LeftOf("hanging"), 60);
    EXPECT_EQ(LeftOf("stop"), 200);
    EXPECT_EQ(LeftOf("on"), 240);
    EXPECT_EQ(LeftOf("spaced"), 20);
    EXPECT_NEAR(LeftOf("|"), 290, 10);

    const QTextBlockFormat spaced = Find("spaced").blockFormat();
    EXPECT_EQ(spaced.topMargin(), 10);
    EXPECT_EQ(spaced.bottomMargin(), 20);
    EXPECT_EQ(spaced.lineHeight(10, 1), 20);
}

TEST_F(RtfReader, RowsOfOneShapeShareATable)
{
    Load(R"(top\par\trowd\cellx1500\clcbpat1\cellx4500\intbl A\par B\cell C\cell\row
D\cell E\cell\trowd\cellx1500\cellx4500\row\trowd\cellx900 F\cell\row\pard under\par
\intbl cut short\cell)");
    const QTextTable *table = Find("A").currentTable();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->cellAt(Find("B")), table->cellAt(0, 0));
    EXPECT_EQ(table->cellAt(Find("C")).format().background().color(), Qt::red);
    EXPECT_EQ(table->cellAt(Find("E")), table->cellAt(1, 1));
    EXPECT_EQ(table->format().columnWidthConstraints().value(1).rawValue(), 200);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_TRUE(Find("F").currentTable());
    EXPECT_FALSE(Find("under").currentTable());
    EXPECT_TRUE(Find("cut short").currentTable());
}

TEST_F(RtfReader, AWideTableIsNarrowedToTheRightMargin)
{
    m_box.SetRightMargin(3000);
    Load(R"(\trowd\cellx4500\cellx9000\intbl A\cell B\cell\row)");
    m_box.show();
    EXPECT_NEAR(LeftOf("B"), 100, 5);
}

TEST_F(RtfReader, ShowsEmbeddedPictures)
{
    const QByteArray png = RedImage("png");
    const QByteArray dib = RedImage("bmp").mid(14);
    const QByteArray wrapped =
        Picture("\\wmetafile8 " + Metafile(Record(0x0F43, QByteArray(22, 0) + dib)).toHex());
    const QByteArray bodies[] = {
        Picture("\\pngblip\\bin" + QByteArray::number(png.size()) + ' ' + png),
        RedDrawing(),
        Picture("\\dibitmap0 " + dib.toHex('\n')),
        "{\\*\\shppict" + Picture("\\jpegblip " + RedImage("jpeg").toHex()) + "}{\\nonshppict"
            + wrapped + '}',
        "{\\*\\shppict" + Picture("\\emfblip 00") + "}{\\nonshppict" + wrapped + '}',
    };
    for (const QByteArray &body : bodies) {
        SCOPED_TRACE(body.left(90).constData());
        Load(body);
        ExpectRedPicture();
    }
}

TEST_F(RtfReader, TheBoxMayGoWhileADrawingIsDecoded)
{
    QPointer box = new RichTextBox;
    QTimer::singleShot(0, box.data(), [&box] { delete box; });
    box->LoadRichText(m_folder.Write("a.rtf", Header + RedDrawing() + RedDrawing()));
    EXPECT_TRUE(box.isNull());
}

TEST_F(RtfReader, RealDocumentsShowTheirPhrase)
{
    const QList<Sample> samples = SamplesIn("richtext");
    if (samples.isEmpty())
        GTEST_SKIP() << "There is no collection of samples.";
    const QRegularExpression shows("shows \"([^\"]+)\"");
    for (const Sample &sample : samples) {
        SCOPED_TRACE(sample.Path);
        m_box.LoadRichText(sample.Path);
        EXPECT_TRUE(m_box.Text().contains(shows.match(sample.Facts).captured(1))) << m_box.Text();
        EXPECT_FALSE(m_box.Text().contains("\\rtf"));
        if (sample.Facts.contains("picture")) {
            EXPECT_TRUE(m_box.Text().contains(QChar::ObjectReplacementCharacter));
        }
    }
}

} // namespace
} // namespace vantrell
