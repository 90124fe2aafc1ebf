#include "wizards/size_editor/size_editor.h"

#include "platform/desktop/twips.h"
#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QDialog>
#include <QTest>

namespace vantrell {

namespace {

class SizeEditor : public testing::Test
{
protected:
    static constexpr QRect Stored{901, 601, 3001, 2401};

    std::optional<QRect> Edit(const std::function<void(QDialog &)> &work, const QString &link = {},
                              const QString &lastButton = "SSCommand1")
    {
        m_answers.ExpectWindow("SizeBox", [&](QDialog &editor) {
            work(editor);
            Press(editor, lastButton);
        });
        return AskRectangle(Stored, link, {9600, 7200}, {9500, 6800});
    }

    static void Drag(QDialog &editor, QPoint from, QPoint to)
    {
        QWidget *rectangle = &Find(editor, "Image1");
        QTest::mousePress(rectangle, Qt::LeftButton, {}, from);
        QTest::mouseMove(rectangle, to);
        QTest::mouseRelease(rectangle, Qt::LeftButton, {}, to);
    }

    ModalAnswers m_answers;
};

} // namespace

TEST_F(SizeEditor, IsHalfTheCanvasWithRoomForItsButtonsBeneath)
{
    Edit([](QDialog &editor) {
        const auto placeOf = [&editor](const char *name) {
            const QWidget &control = Find(editor, name);
            return QRect(control.mapTo(&editor, QPoint()), control.size());
        };
        EXPECT_EQ(editor.size(), ToPixels(QSize(9600 / 2 + 100, 7200 / 2 + 600)));
        const QRect board = placeOf("FXBack");
        EXPECT_EQ(board.size(), ToPixels(QSize(9600, 7200) / 2));
        EXPECT_TRUE(editor.rect().contains(board));
        for (const char *name : {"SSCommand3", "SSCommand1", "SSCommand2"}) {
            EXPECT_TRUE(editor.rect().contains(placeOf(name))) << name;
            EXPECT_GT(placeOf(name).top(), board.bottom()) << name;
        }
    });
}

TEST_F(SizeEditor, DragsAtHalfScaleAndLosesNoOddTwip)
{
    EXPECT_EQ(Edit([](QDialog &editor) {
                  Drag(editor, {50, 40}, {60, 35});
              }),
              Stored.translated(300, -150));
    EXPECT_EQ(Edit([](QDialog &editor) {
                  Drag(editor, {98, 40}, {150, 10});
              }),
              QRect(901, 601, 4499, 2401));
    EXPECT_EQ(Edit(
                  [](QDialog &editor) {
                      Drag(editor, {50, 40}, {9, 9});
                  },
                  {}, "SSCommand2"),
              std::nullopt);
}

TEST_F(SizeEditor, OriginalSizeReadsTheLinkOrGoesBackToTheStoredSize)
{
    const ScratchFolder folder;
    QImage(64, 48, QImage::Format_Mono).save(folder.Path("a.bmp"));
    const auto fullThenOriginal = [](QDialog &editor) {
        Press(editor, "size1");
        Press(editor, "size2");
    };
    EXPECT_EQ(Edit(fullThenOriginal, folder.Path("a.bmp")), QRect(901, 601, 960, 720));
    EXPECT_EQ(Edit(fullThenOriginal, folder.Path("missing.bmp")), Stored);
}

TEST_F(SizeEditor, TakesATypedLengthOnlyWithinTheCanvas)
{
    const auto type = [this](QDialog &editor) {
        Press(editor, "size1");
        for (const QString reply : {"0", "9501", "wide", "5000"}) {
            m_answers.ExpectInput("Please, input width ", "Total lenght 9500  Current width 9600",
                                  reply);
            Press(editor, "size3");
        }
        m_answers.ExpectInput("Please, input height ", "Total length 6800  Current height 7200",
                              "6800");
        Press(editor, "size4");
    };
    EXPECT_EQ(Edit(type), QRect(0, 0, 5000, 6800));
}

} // namespace vantrell
