#include "workspace/workspace_fixture.h"

#include "core/project_commands.h"
#include "platform/desktop/files.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/waiting.h"
#include "platform/media/clip_element.h"
#include "platform/pictures/effects/effect_image.h"
#include "platform/pictures/effects/effect_label.h"
#include "platform/richtext/rich_text_box.h"
#include "platform/tables/table_grid.h"
#include "player/hypertext/hypertext_layout.h"
#include "support/samples.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace vantrell {
namespace {

class Tour : public WorkspaceFixture
{
protected:
    template <typename Widget>
    Widget &Element(const QString &name)
    {
        return Find<Widget>(m_workspace.ShowPlayer().Window(), name);
    }

    /// Plays up to the contents. Any box but the click-wait window fails the test.
    void Start(const QString &path)
    {
        ASSERT_TRUE(ReadProject(m_project, path));
        m_answers.ExpectWindow("waitcac", &QDialog::accept);
        Press(Main(), "run");
    }

    /// Clicks a link of the contents, of which the title is link 0, and lets its list run.
    void Follow(int link)
    {
        auto &contents = Element<EffectLabel>("Label1(3)");
        QString body = ReadTextFile("contents.hpt");
        const PageHeader header = ParseHypertextHeader(body);
        const QRect area = RenderHypertext(header, body, {}, {contents.size()}).Hotspots[link].Area;
        QTest::mouseClick(&contents, Qt::LeftButton, {}, ToPixels(area.center()));
        YieldToEvents();
    }

    void ExpectStoryAndTable()
    {
        Follow(3);
        const auto &story = Element<RichTextBox>("RichText1(6)");
        EXPECT_THAT(story.Text(), TextContaining("The Lanterns of Tarnwick"));
        EXPECT_EQ(story.BackColor(), QColor(251, 244, 228));
        Follow(4);
        EXPECT_EQ(Element<TableGrid>("DBGrid1").model()->rowCount(), 12);
    }

    void MoveIntoOneFolder(const QString &folder)
    {
        Press(Main(), "file4");
        const QWidget *wizard = VisibleWindow("BackupBox");
        ASSERT_TRUE(wizard);
        Press(*wizard, "Option1(1)");
        Press(*wizard, "Command1");
        Find<QLineEdit>(*wizard, "Text1").setText(folder);
        m_answers.ExpectMessage(TextContaining("files had been moved."), MessageStyle::Information,
                                "information");
        Press(*wizard, "Command1");
        Press(*wizard, "Command1");
    }
};

TEST_F(Tour, PlaysEveryKindThatNeedsNoHardware)
{
    Start(SourcePath("examples/tour/tour.shw"));
    QSet<FileKind> kinds;
    for (int number = 1; m_project.Table().HasNumber(number); ++number)
        kinds.insert(Number(number).Kind());
    EXPECT_EQ(kinds.size(), 14);

    QTest::mouseClick(&Element<EffectImage>("Image1(2)"), Qt::LeftButton);
    YieldToEvents();
    EXPECT_FALSE(Element<EffectImage>("Image1(3)").Picture().isNull());
    Follow(2);
    EXPECT_FALSE(Element<ClipElement>("VIDEO1(1)").IsStopped());
    ExpectStoryAndTable();

    const QString question = "What is a small lake in the hills called?";
    m_answers.ExpectInput(question, "Question ", "pond");
    m_answers.ExpectMessage(TextContaining("Not quite."), MessageStyle::Information, "Information");
    Follow(5);
    m_answers.ExpectInput(question, "Question ", "tarn");
    Follow(5);
    EXPECT_EQ(Element<EffectLabel>("Label1(9)").Text(), "Right answers: 1");

    Follow(7);
    EXPECT_FALSE(m_workspace.ShowPlayer().IsRunning());
}

TEST_F(Tour, PlaysFromARenamedFolderAfterItWasBundledThere)
{
    for (const QFileInfo &file : QDir(SourcePath("examples/tour")).entryInfoList(QDir::Files))
        m_folder.Write("first/" + file.fileName(), ReadFile(file.filePath()));
    Start(m_folder.Path("first/tour.shw"));
    const QImage contents = Element<EffectLabel>("Label1(3)").Picture();
    Press(Main(), "stop");

    QDir().mkdir(m_folder.Path("bundle"));
    MoveIntoOneFolder(m_folder.Path("bundle"));
    Press(Main(), "save");
    EXPECT_TRUE(QDir().rmdir(m_folder.Path("first"))) << "every file has gone along";
    ASSERT_TRUE(QDir().rename(m_folder.Path("bundle"), m_folder.Path("renamed")));
    QDir::setCurrent(QDir::rootPath());

    Start(m_folder.Path("renamed/tour.shw"));
    EXPECT_EQ(Element<EffectLabel>("Label1(3)").Picture(), contents);
    ExpectStoryAndTable();
}

} // namespace
} // namespace vantrell
