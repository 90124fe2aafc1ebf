#include "picture_files.h"
#include "platform/desktop/failure.h"
#include "platform/pictures/picture_loader.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vantrell {

namespace {

constexpr int Patience = 60'000;

/// Whether the command line of any process names something below a folder.
bool IsRunningIn(const QString &folder)
{
    for (const QString &entry : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        QFile commandLine("/proc/" + entry + "/cmdline");
        if (commandLine.open(QIODevice::ReadOnly)
            && commandLine.readAll().contains(folder.toUtf8()))
            return true;
    }
    return false;
}

TEST(PictureConfinement, PostScriptReachesNoOtherFileAndRunsNoCommand)
{
    const ScratchFolder folder;
    const QByteArray secret = folder.Write("secret", "text").toUtf8();
    const QByteArray planted = folder.Path("planted").toUtf8();
    const QByteArray programs[] = {"(" + secret + ") (r) file pop", "(" + secret + ") deletefile",
                                   "(" + planted + ") (w) file closefile",
                                   "(%pipe%touch " + planted + ") (w) file closefile"};
    for (const QByteArray &program : programs)
        EXPECT_NE(LoadFailure(folder.Write("a.eps", EpsRunning(program))), "") << program.data();
    EXPECT_TRUE(QFile::exists(secret));
    EXPECT_FALSE(QFile::exists(planted));
}

TEST(PictureConfinement, NeitherNameNorContentChoosesAnotherReader)
{
    const ScratchFolder folder;
    EXPECT_EQ(LoadFailure(folder.Write("|false %d [0] @x.eps", EpsRunning(""))), "");

    const QByteArray svg =
        R"(<?xml version="1.0"?><svg width="2" height="2"><rect width="2" height="2"/></svg>)";
    const QByteArray wrapped = Hex("ff575043 10000000 01160100 00000000 11") + char(8 + svg.size())
                               + QByteArray(8, 0) + svg + Hex("1000");
    EXPECT_NE(LoadFailure(folder.Write("drawing.wmf", svg)), "");
    EXPECT_NE(LoadFailure(folder.Write("drawing.bmp", svg)), "");
    EXPECT_NE(LoadFailure(folder.Write("drawing.wpg", wrapped)), "");
}

TEST(PictureConfinement, StoppingAnEndlessProgramLeavesNothingBehind)
{
    const ScratchFolder folder;
    const QString path = folder.Write("a.eps", EpsRunning("{} loop"));
    const ScratchFolder temporary;
    const auto restore =
        qScopeGuard([before = QDir::tempPath()] { qputenv("TMPDIR", before.toUtf8()); });
    qputenv("TMPDIR", temporary.Path().toUtf8());

    std::stop_source stop;
    QTimer watch;
    watch.callOnTimeout([&] {
        if (IsRunningIn(temporary.Path()))
            stop.request_stop();
    });
    watch.start(10);
    EXPECT_THROW(LoadPicture(path, stop.get_token()), Failure);

    EXPECT_TRUE(stop.stop_requested());
    EXPECT_TRUE(QDir(temporary.Path()).isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !IsRunningIn(temporary.Path()); }, Patience));
}

} // namespace

} // namespace vantrell
