#include "script/preview.h"

#include "platform/desktop/files.h"
#include "support/modal_answers.h"
#include "support/printers.h"

namespace vantrell {
namespace {

QStringList Listing(const QString &script)
{
    MacroValues values{};
    return PreviewScript(PrepareScript(WithCrLf(script)).value(), values);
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
    EXPECT_EQ(Listing("StartLoop 1e300\nEndLoop").mid(1), QStringList{cap});
    EXPECT_EQ(Listing("StartLoop 1e300").last(), cap);
    EXPECT_EQ(Listing(QString("IF1=1THEN").repeated(3000)).last(), cap);

    ModalAnswers answers;
    for (int box = 0; box < 5; ++box)
        answers.ExpectMessage("Invalid symbol ", MessageStyle::Critical, "Problem occurred !");
    EXPECT_EQ(Listing("1\nValue1=(\nGo 1").last(), cap);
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
