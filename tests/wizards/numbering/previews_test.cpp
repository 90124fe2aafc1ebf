#include "platform/media/clip_element.h"
#include "platform/media/sound_element.h"
#include "platform/richtext/rich_text_box.h"
#include "support/media_fixtures.h"
#include "wizards/numbering/wizard_fixture.h"

#include <QDir>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace vantrell {
namespace {

using Previews = WizardFixture;

TEST_F(Previews, BackCancelAndClosingSilenceThemAndMakeNoNumber)
{
    const QString clip = m_folder.Write("clip.avi", ClipFile({Qt::red}, 60s));
    const QString song = m_folder.Write("song.mid", MidiFile(60s));
    const auto isSilent = [this] {
        return Get<ClipElement>("L_dvideo1").IsStopped() && Get<SoundElement>("MM").IsStopped();
    };
    const std::function<void()> waysOut[] = {
        [this] { Click("Command3"); },
        [this] { Click("Command2"); },
        [this] { m_wizard->close(); },
    };
    for (const auto &leave : waysOut) {
        for (const auto &[item, path] : {std::pair("movie", clip), std::pair("midi", song)}) {
            Open();
            ChooseFile(item, path);
            EXPECT_FALSE(isSilent());
            leave();
            EXPECT_TRUE(isSilent());
        }
    }
    EXPECT_EQ(Table(), NumberTable());
}

TEST_F(Previews, MusicThatIsStartingAgainStaysSilentAfterEveryWayOut)
{
    const QString song = m_folder.Write("song.mid", MidiFile(60s));
    for (const char *button : {"Command3", "Command2", "Command1"}) {
        Open();
        ChooseFile("midi", song);
        Click("SSCheck1");
        // Queued behind the new start, and so pressed while that waits for the song.
        QTimer::singleShot(0, m_wizard.get(), [this, button] { Click(button); });

        ASSERT_TRUE(Eventually([this] { return !IsOnStep(2); }));
        EXPECT_TRUE(Get<SoundElement>("MM").IsStopped()) << button;
    }
}

TEST_F(Previews, AMoviePlaysAtItsOwnSizeAndKeepsItsSettingsOverBack)
{
    const QString path = m_folder.Write("clip.avi", ClipFile({Qt::red, Qt::blue}, 100ms));
    ChooseFile("movie", path);
    EXPECT_EQ(Get("L_dvideo1").size(), ClipSize);
    EXPECT_TRUE(Eventually([this] { return ColorOf("L_dvideo1").blue() > 200; }));

    Type(2, "3-5");
    Click("SSOption4(2)");
    Click("Command3");
    ChooseFile("movie", path);
    int laps = 0;
    auto &clip = Get<ClipElement>("L_dvideo1");
    QObject::connect(&clip, &ClipElement::Ended, [&laps] { ++laps; });
    EXPECT_TRUE(Eventually([&laps] { return laps >= 2; }));
    EXPECT_EQ(Finish().RunLink, "3-5");
}

TEST_F(Previews, MusicThatIsMadeContinuousStartsAgain)
{
    ChooseFile("wave", m_folder.Write("tone.wav", WaveFile(50ms)));
    auto &sound = Get<SoundElement>("MM");
    const QWidget &drawing = Get("Nono");
    ASSERT_TRUE(Eventually([&sound] { return sound.IsStopped(); }));
    EXPECT_EQ(drawing.accessibleName(), "Not playing");

    int laps = 0;
    QObject::connect(&sound, &SoundElement::Ended, [&laps] { ++laps; });
    Click("SSCheck1");
    EXPECT_TRUE(Eventually([&laps] { return laps >= 2; }));
    EXPECT_EQ(drawing.accessibleName(), "Playing");
}

TEST_F(Previews, TheDrawingInPlaceOfAPreviewTellsWhetherTheSoundPlays)
{
    const QWidget &drawing = Get("Nono");
    ChooseFile("midi", m_folder.Write("song.mid", MidiFile(60s)));
    ShowTab("Preview");
    EXPECT_TRUE(drawing.isVisible());
    EXPECT_EQ(drawing.accessibleName(), "Playing");
    Click("Command3");

    // There is no disc in the drive here.
    ChooseValue("cd", "Which number do you want to play ?", "2");
    EXPECT_EQ(drawing.accessibleName(), "Not playing");
    Click("Command3");

    Choose("addd4");
    EXPECT_EQ(drawing.accessibleName(), "No preview");
}

TEST_F(Previews, AnImageFollowsItsSizeWhileATypedPositionStays)
{
    ChooseFile("image", WritePicture("leaf.bmp", {100, 50}));
    EXPECT_TRUE(Eventually([this] { return ColorOf("Image1") == Qt::green; }));

    Type(5, "30");
    Type(11, "3000");
    Type(12, "tall");
    Type(13, "2");
    EXPECT_EQ(Get("Image1").size(), QSize(200, 50));
    EXPECT_EQ(FieldText(12), "750");

    m_answers.ExpectWindow("SizeBox", [](QDialog &editor) {
        Press(editor, "size2");
        Press(editor, "SSCommand1");
    });
    Click("BtnReszie(4)");
    EXPECT_EQ(Get("Image1").size(), QSize(100, 50));

    ShowTab("Preview");
    ASSERT_TRUE(Eventually([this] { return Get("Image1").isVisible(); }));
    QTest::mouseClick(&Get("Image1"), Qt::LeftButton);
    EXPECT_EQ(Get("Image1").size(), QSize(413, 303));

    const NumberRecord image = Finish();
    EXPECT_EQ(image.Rectangle(), QRect(30, 900, 1500, 750));
    EXPECT_EQ(image.RunLink, "2");
}

TEST_F(Previews, TheGridFollowsTheChosenTableAndIgnoresABadQuery)
{
    ChooseFile("mD1", WriteTables());
    const QAbstractItemModel &grid = *Get<QTableView>("DBGrid1").model();
    EXPECT_EQ(FieldText(14), "cities");
    EXPECT_EQ(grid.index(0, 0).data().toString(), "Oslo");

    Type(14, "select nonsense from");
    Type(18, "0");
    auto &tables = Get<QListWidget>("ListD");
    QTest::mouseClick(tables.viewport(), Qt::LeftButton, {},
                      tables.visualItemRect(tables.item(1)).center());
    ShowTab("Preview");
    EXPECT_TRUE(Eventually([&grid] { return grid.rowCount() == 3; }));
}

TEST_F(Previews, ADatabaseWithoutTablesShowsAnEmptyGrid)
{
    ChooseFile("mD1", m_folder.Write("data/notes.txt"));

    ASSERT_TRUE(IsOnStep(2));
    EXPECT_EQ(FieldText(14), "");
    EXPECT_EQ(Get<QTableView>("DBGrid1").model()->rowCount(), 0);
}

TEST_F(Previews, DocumentsAndBackgroundsShowInTheirColours)
{
    m_folder.Write("letter.log", "255\r\n");
    ChooseFile("word", m_folder.Write("letter.rtf", R"({\rtf1 Dear {\b reader}})"));
    EXPECT_EQ(Get<RichTextBox>("Text1").Text(), "Dear reader");
    EXPECT_EQ(ColorOf("Text1", {200, 200}), Qt::red);
    Click("Command3");

    ChooseFile("hyper", WriteHypertext(WritePicture("back.bmp", {150, 150})));
    EXPECT_EQ(ColorOf("Picture1", {100, 100}), Qt::green);
    EXPECT_EQ(ColorOf("Picture1", {200, 200}), Qt::yellow);
    EXPECT_FALSE(Get("Text1").isVisible());
    Click("Command3");

    ASSERT_NE(QDir::current(), QDir(m_folder.Path()));
    ChooseFile("hyper", WriteHypertext("back.bmp"));
    EXPECT_EQ(ColorOf("Picture1", {100, 100}), Qt::green);
    Click("Command3");

    Choose("addd2");
    EXPECT_EQ(ColorOf("Picture1"), QColor(0xC0, 0xC0, 0xC0));
    Click("SSribbon1(2)");
    EXPECT_EQ(ColorOf("Picture1", {0, 0}), QColor(0, 0, 240));
}

} // namespace
} // namespace vantrell
