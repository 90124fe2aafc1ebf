#include "picture_files.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace vantrell {

namespace {

constexpr int Patience = 15'000;

/// The process of that name whose environment names a folder; 0 when there is none.
pid_t ProcessUsing(const QString &folder, const QByteArray &name)
{
    const auto contents = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const QString &process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        if (contents("/proc/" + process + "/comm").startsWith(name)
            && contents("/proc/" + process + "/environ").contains(folder.toUtf8()))
            return process.toInt();
    }
    return 0;
}

/// Loads an endless program, interrupts it once it runs, and expects nothing to be left behind.
QString FailureAfter(const std::function<void(std::stop_source &, pid_t decoder)> &interrupt)
{
    const ScratchFolder folder;
    const ScratchFolder temporary;
    const auto restore =
        qScopeGuard([before = QDir::tempPath()] { qputenv("TMPDIR", before.toUtf8()); });
    qputenv("TMPDIR", temporary.Path().toUtf8());
    const auto process = [&](const char *name) { return ProcessUsing(temporary.Path(), name); };

    std::stop_source stop;
    QTimer watch;
    watch.callOnTimeout([&] {
        if (const pid_t decoder = process("vantrell"); decoder && process("gs"))
            interrupt(stop, decoder);
    });
    watch.start(10);
    const QString failure =
        LoadFailure(folder.Write("a.eps", EpsRunning("{} loop")), stop.get_token());

    EXPECT_TRUE(QDir(temporary.Path()).isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !process("gs"); }, Patience));
    return failure;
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

TEST(PictureConfinement, AStopEndsTheDecoder)
{
    EXPECT_EQ(FailureAfter([](std::stop_source &stop, pid_t) { stop.request_stop(); }),
              "Cannot read a.eps: Reading was stopped.");
}

TEST(PictureConfinement, ACrashOfTheDecoderIsAFailedLoad)
{
    EXPECT_EQ(FailureAfter([](std::stop_source &, pid_t decoder) { kill(decoder, SIGKILL); }),
              "Cannot read a.eps: The file is damaged or too large.");
}

} // namespace

} // namespace vantrell
