#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"
#include "platform/desktop/twips.h"
#include "player/hypertext/hypertext_layout.h"
#include "support/printers.h"
#include "support/samples.h"

#include <QDir>

#include <gmock/gmock.h>

namespace vantrell {
namespace {

using Action = HypertextLink::Action;

// Small black text, large red links and middle-sized blue titles, on yellow.
const QString Header = WithCrLf("0\n0\n0\n0\nArial\n10\n0\n"
                                "-1\nTrue\nmaybe\n1\nArial\n30\n255\n"
                                "False\n0\n0\n0\n\n18\n16711680\n"
                                "65535\nback.bmp\n");

HypertextPage Render(const QString &body, const HypertextSheet &sheet = {{400, 200}})
{
    QString text = Header + WithCrLf(body);
    const PageHeader header = ParseHypertextHeader(text);
    return RenderHypertext(header, text, {}, sheet);
}

bool HasColor(const QImage &picture, const QRect &area, QColor color)
{
    const QImage part = picture.copy(area);
    const auto *pixels = reinterpret_cast<const QRgb *>(part.constBits());
    return std::count(pixels, pixels + part.width() * part.height(), color.rgb()) > 0;
}

TEST(HypertextFile, TakesOffTheHeaderAndLeavesOutWhatItCannotUnderstand)
{
    QString text = QString(Header).replace("30", "abc") + "###Home";
    const PageHeader header = ParseHypertextHeader(text);
    EXPECT_EQ(text, "###Home");
    EXPECT_EQ(header.Styles[1], (TextStyle{true, true, {}, true, "Arial", {}, QColor(Qt::red)}));
    EXPECT_EQ(header.Styles[2].FontName, std::nullopt);
    EXPECT_EQ(header.BackColor, QColor(Qt::yellow));
    EXPECT_EQ(header.BackPicture, "back.bmp");

    text = Header.chopped(2);
    EXPECT_THROW(ParseHypertextHeader(text), Failure);
    EXPECT_EQ(text, Header.chopped(2));
}

TEST(HypertextFile, FindsAPageByTheFirstHeadingThatBeginsWithTheName)
{
    const QString body =
        WithCrLf("lead\n###Introduction\na\n ###Intro \nb\n###Last\nc\n###Last one\nd");
    const std::pair<QString, QString> rows[] = {
        {"", "lead\n###Introduction\na\n "}, {"Intro", "lead\n###Introduction\na\n "},
        {"Intro ", " ###Intro \nb\n"},       {"Last", "###Last\nc\n"},
        {"Last one", "###Last one\nd"},
    };
    for (const auto &[name, page] : rows)
        EXPECT_EQ(GetHypertextPage(body, name).toString(), WithCrLf(page)) << name;
    for (const char *name : {"last", " Last"})
        EXPECT_THROW(GetHypertextPage(body, name), Failure) << name;
    EXPECT_EQ(GetHypertextPage(u"no heading", "Any").toString(), "no heading");
}

TEST(HypertextFile, CutsWordsAtBlanksOutsideLinksAndAtEveryLineBreak)
{
    QStringView text = u"Go ##a|Gx y|! ##b c|open end\r\nlast";
    QStringList tokens;
    while (!text.isEmpty())
        tokens += NextHypertextToken(text).toString();
    EXPECT_EQ(tokens.join('/'), "Go/ /##a|Gx y|/!/ /##b/ /c|open end/\r/last");
}

TEST(HypertextLink, ActsByItsFirstLetter)
{
    const std::pair<QString, HypertextLink> rows[] = {
        {"Mone@two|", {Action::Message, "one\r\ntwo"}},
        {"gA@b|", {Action::Jump, "A@b"}},
        {"R5-7|", {Action::RunList, "5-7"}},
        {"1-|", {Action::RunList, "1-"}},
        {"", {Action::RunList, ""}},
        {"M" + QString(60, 'x') + "|", {Action::Message, QString(49, 'x')}},
    };
    for (const auto &[target, link] : rows)
        EXPECT_EQ(HypertextLink::FromTarget(target), link) << target;
}

TEST(HypertextLayout, DrawsEachLinkInItsStyleWhereItsHotspotIs)
{
    QImage back(8, 8, QImage::Format_RGB32);
    back.fill(Qt::green);
    const auto page = Render("\n###Title\nsee ##One|R1| ##Two", {{400, 200}, 1, back});
    ASSERT_EQ(page.Hotspots.size(), 3);
    EXPECT_TRUE(HasColor(page.Picture, ToPixels(page.Hotspots[0].Area), Qt::blue));
    EXPECT_TRUE(HasColor(page.Picture, ToPixels(page.Hotspots[1].Area), Qt::red));
    EXPECT_EQ(page.Picture.pixelColor(7, 7), Qt::green);
    EXPECT_EQ(page.Picture.pixelColor(8, 8), Qt::yellow);

    const Hotspot &one = page.Hotspots[1];
    EXPECT_EQ(one.Link.Argument, "1");
    EXPECT_LT(one.Area.right(), page.Hotspots[2].Area.left());
    EXPECT_TRUE(one.Contains(one.Area.topLeft() + QPoint(1, 1)));
    EXPECT_FALSE(one.Contains(one.Area.topLeft() + QPoint(0, 1)));
}

TEST(HypertextLayout, ATitleWordReplacesTheHeightOfItsLine)
{
    const auto secondLine = [](const QString &first) {
        return Render(first + "\n##next").Hotspots.last().Area.top();
    };
    EXPECT_EQ(secondLine("##Big ###small"), secondLine("###small"));
    EXPECT_GT(secondLine("###small ##Big"), secondLine("###small"));
}

TEST(HypertextLayout, WrapsOnlyWhenAskedTo)
{
    const QString body = QString(40, 'w') + " ##link";
    EXPECT_EQ(Render(body, {{300, 200}}).Hotspots[0].Area.top(), 0);

    const QRect wrapped = Render(body, {.Size = {300, 200}, .Wraps = true}).Hotspots[0].Area;
    EXPECT_GT(wrapped.top(), 0);
    EXPECT_LT(wrapped.left(), ToTwips(150)) << "the long word is split, not moved down whole";
}

TEST(HypertextLayout, CountsOnlyTheLinksAboveTheBottomEdgeAgainstTheLimit)
{
    EXPECT_LT(Render(QString("##a\n").repeated(200)).Hotspots.size(), 10);
    EXPECT_EQ(Render(QString("##a ").repeated(100)).Hotspots.size(), 100);
    EXPECT_THROW(Render(QString("##a ").repeated(101)), Failure);
}

TEST(Help, EveryJumpReachesThePageOfItsNameAndEveryPageIsReached)
{
    const QFileInfoList files = QDir(SourcePath("help")).entryInfoList({"*.hpt"});
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo &file : files) {
        QString body = ReadTextFile(file.filePath());
        const PageHeader header = ParseHypertextHeader(body);
        QStringList names{QString()};
        QSet<const QChar *> pages;
        for (qsizetype i = 0; i < names.size(); ++i) {
            pages.insert(GetHypertextPage(body, names[i]).data());
            for (const Hotspot &spot :
                 RenderHypertext(header, body, names[i], {{9, 9999}}).Hotspots) {
                if (spot.Link.Kind == Action::Jump && !names.contains(spot.Link.Argument))
                    names.append(spot.Link.Argument);
            }
        }
        EXPECT_EQ(pages.size(), body.count(TitleMarks)) << file.fileName();
    }
}

} // namespace
} // namespace vantrell
