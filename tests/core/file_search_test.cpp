#include "core/file_search.h"

#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QWindow>

namespace vantrell {
namespace {

class Search : public testing::Test
{
protected:
    void MakeFolders(int count)
    {
        for (int i = 0; i < count; ++i)
            QDir().mkpath(folder.Path(QString("show/%1").arg(i, 4, 10, QChar('0'))));
    }

    ScratchFolder folder;
    ModalAnswers answers;
    std::stop_source show;
    QWidget player;
    FileSearch search{folder.Path("show/demo.shw"),
                      {folder.Path("c/"), folder.Path("d/")},
                      player,
                      show.get_token()};
};

TEST_F(Search, PrefersTheProjectFolderThenTheSameFolderOnADriveThenGoesDeeper)
{
    for (const char *place :
         {"show/media/logo.BMP", "d/LOGO.bmp", "d/Media/logo.bmp", "show/logo.bmp"}) {
        const QString file = folder.Write(place);
        QString stored = "C:\\MEDIA\\Logo.bmp\r\n";
        EXPECT_EQ(ResolveFile(stored, &search), file);
        EXPECT_EQ(stored, "C:\\MEDIA\\Logo.bmp");
    }
    EXPECT_FALSE(VisibleWindow("FormTop"));
}

TEST_F(Search, EntersNoHiddenFolderOrLinkAndEndsAtAThousandFolders)
{
    folder.Write("show/.hidden/a.bmp");
    folder.Write("elsewhere/a.bmp");
    QFile::link(folder.Path("elsewhere"), folder.Path("show/0000-link"));
    MakeFolders(1000);
    const QString lastExamined = folder.Write("show/0994/b.bmp");
    folder.Write("show/0995/a.bmp");

    EXPECT_EQ(search.SearchMissingFile("a.bmp"), "");
    EXPECT_EQ(search.SearchMissingFile("b.bmp"), lastExamined);
}

TEST_F(Search, ShowsWhereItIsAndEndsWhenCancelledOrStopped)
{
    MakeFolders(50);
    folder.Write("show/0049/a.bmp");
    const auto searchUntil = [this](const std::function<void(QWidget &)> &interrupt) {
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget *window = VisibleWindow("FormTop");
            if (window
                && Find<QLabel>(*window, "Label1").text().startsWith("Find file : A.bmp ? /"))
                interrupt(*window);
        });
        watch.start(0);
        QString stored = "a.bmp";
        return ResolveFileOrWarn(stored, &search);
    };

    answers.ExpectMessage("Cannot find the file. Ignore the filename.\r\na.bmp",
                          MessageStyle::ExclamationTryAgain, "Automatic File adjustment system");
    const auto cancel = [this](QWidget &window) {
        EXPECT_EQ(window.windowHandle()->transientParent(), player.windowHandle());
        Press(window, "Command1");
    };
    player.show();
    EXPECT_EQ(searchUntil(cancel), "");
    EXPECT_EQ(searchUntil([this](QWidget &) { show.request_stop(); }), "");
}

TEST_F(Search, DoesNotHappenInDesignModeOrForAnEmptyPath)
{
    folder.Write("show/a.bmp");
    QString stored = "a.bmp";
    EXPECT_EQ(ResolveFile(stored), "");
    stored = "\r\n";
    EXPECT_EQ(ResolveFileOrWarn(stored, &search), "");
}

} // namespace
} // namespace vantrell
