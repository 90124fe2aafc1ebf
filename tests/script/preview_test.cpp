#include "script/preview.h"

#include "platform/desktop/files.h"
#include "support/modal_answers.h"
#include "support/printers.h"

#include <QTimer>

namespace vantrell {
namespace {

using namespace std::chrono_literals;

QStringList Listing(const QString &script,
                    std::chrono::steady_clock::duration mostWork = LongestPreview)
{
    MacroValues values{};
    return PreviewScript(PrepareScript(WithCrLf(script)).value(), values, mostWork);
}

TEST(Preview, ListsEveryKindOfStep)
{
    const ModalAnswers noBoxes;
    EXPECT_EQ(Listing("' a note\nValue1 = 2.5*3\nStartLoop 2.5\nRun value1, 2-\nEndLoop\n"
                      "If Value1>10 Then End Else Go on\nRun 9\non\nBack 3\nDelay 0.5 Hide 4\n"
                      "Value22=1\nIf 1=1 Then End\nRun 9")
                  .join('\n'),
              "-REMARK- 'ANOTE\n"
              "-VALUE- VALUE1 = 8\n"
              "-LOOP- Start to loop 2.5 times\n"
              "-Run- Run number or file 8,2-\n"
              "-Run- Run number or file 8,2-\n"
              "-LOOP- 2.5th Loop done.\n"
              "-Check up value- Incorrect ,Run GOON\n"
              "-Move- Move to ON\n"
              "-Layer- Change 3th layer.\n"
              "-Delay- Delay 0.5 Second\n"
              "-Hide- Hide 4\n"
              "-Check up value- Correct ,Run END\n"
              "-End !!- ");
}

TEST(Preview, AlwaysEnds)
{
    const QString cap = "Preview Limited 500 Line !!";
    const QStringList endless = Listing("1\nGo 1");
    EXPECT_EQ(endless.size(), 502);
    EXPECT_EQ(endless.last(), cap);
    EXPECT_EQ(Listing("StartLoop 1e300\nEndLoop", 10ms).last(), cap);
    EXPECT_EQ(Listing("StartLoop 1e300", 10ms).last(), cap);
    EXPECT_EQ(Listing(QString("IF1=1THEN").repeated(3000)).last(), cap);

    ModalAnswers answers;
    for (int box = 0; box < 5; ++box)
        answers.ExpectMessage("Invalid symbol ", MessageStyle::Critical, "Problem occurred !");
    EXPECT_EQ(Listing("1\nValue1=(\nGo 1").last(), cap);
}

// Only the listing and the time bound a preview, not the number of steps it takes.
TEST(Preview, ListsALongLoopInFull)
{
    EXPECT_EQ(Listing("StartLoop 100000\nEndLoop\nRun 1", 1h),
              QStringList({"-LOOP- Start to loop 100000 times", "-LOOP- 100000th Loop done.",
                           "-Run- Run number or file 1"}));
    EXPECT_EQ(Listing("StartLoop 3\nStartLoop 100000\nEndLoop\nEndLoop", 1h).size(), 8);
}

// So the windows are drawn during a long preview, and closing its window can end it.
TEST(Preview, LetsEventsRunBeforeEachStepAndEndsWhenTheyStopIt)
{
    std::stop_source stop;
    int passes = 0;
    QTimer events;
    QObject::connect(&events, &QTimer::timeout, [&] {
        if (++passes == 100)
            stop.request_stop();
    });
    events.start(0);
    MacroValues values{};
    const QStringList lines = PreviewScript(PrepareScript("StartLoop 1e300\r\nEndLoop").value(),
                                            values, 10s, stop.get_token());
    EXPECT_EQ(passes, 100);
    EXPECT_EQ(lines.size(), 1);
}

TEST(Scripts, OverFiveHundredLinesAreRefused)
{
    ModalAnswers answers;
    EXPECT_TRUE(PrepareScript(QString("\r\n").repeated(499)));
    answers.ExpectMessage(TextContaining("500 lines"), MessageStyle::Exclamation, "Command error");
    EXPECT_FALSE(PrepareScript(QString("\r\n").repeated(500)));
}

} // namespace
} // namespace vantrell
