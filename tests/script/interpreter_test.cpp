#include "script/interpreter.h"

#include "platform/desktop/files.h"
#include "support/modal_answers.h"
#include "support/printers.h"

#include <QTimer>

namespace vantrell {
namespace {

/// A project of five numbers that writes down what it is asked to do.
class Interpreting : public testing::Test, public Stage
{
protected:
    QString CallsOf(const QString &script)
    {
        calls.clear();
        show = {};
        interpreter.RunMacro(PrepareScript(WithCrLf(script)).value());
        return calls.join(' ');
    }

    void ExpectCalls(const std::vector<std::pair<QString, QString>> &rows)
    {
        for (const auto &[script, expected] : rows)
            EXPECT_EQ(CallsOf(script), expected) << script;
    }

    std::stop_token ShowToken() const override { return show.get_token(); }
    int NumberCount() const override { return 5; }
    void ClearNumber(int number) override { calls << "hide" + QString::number(number); }
    void Wait(double seconds) override { calls << "wait" + QString::number(seconds); }
    void EndRun() override { show.request_stop(); }
    void AnnounceItem(const QString &) override {}

    Sequel ShowNumber(int number) override
    {
        calls << QString::number(number);
        return onShow(number);
    }

    void ChangeLayer(int number, Layer layer) override
    {
        calls << (layer == Layer::Front ? "front" : "back") + QString::number(number);
    }

    void RunFile(const QString &item) override
    {
        calls << item;
        if (item.endsWith(".SHW"))
            std::exchange(show, {}).request_stop();
    }

    ModalAnswers answers;
    std::stop_source show;
    QStringList calls;
    std::function<Sequel(int)> onShow = [](int) { return Sequel(); };
    MacroValues values{};
    Interpreter interpreter{*this, values};
};

TEST_F(Interpreting, NumberLists)
{
    ExpectCalls({
        {"Run 1-", "1 2 3 4 5"},
        {"Run 4 - 2,  5,", "4 3 2 5"},
        {"Run 0", "1 2 3 4 5"},
        {"Run 4-99999,-2", "4 5 1 2"},
        {"Run 7-9,0-5,,", ""},
        {"Value1=4\nRun Variable1,Value1", "4 4"},
        {"Run 1,Delay 2,End,3", "1 wait2"},
        {"Hide 3-2,4-", "hide3 hide2 hide4 hide5"},
        {"Hide 0-2", "hide1 hide2"},
        {"Hide all", "hide1 hide2 hide3 hide4 hide5"},
    });
}

TEST_F(Interpreting, Statements)
{
    ExpectCalls({
        {"Rem Run 1\n'Run 2\nEnd show\nRun 3\nEnd\nRun 4", "3"},
        {"Front 2\nBack 3\nDelay 2.5 Hide 1", "front2 back3 wait2.5 hide1"},
        {"Run a.gif\nIf 1=1 Then Run straße.txt", "A.GIF STRAßE.TXT"},
        {"Run logo.shw,1\nRun 2", "LOGO.SHW"},
        {"Value1=10\nIf Value1>5 Then Value2=1 Else Value2=2\nRun Value2", "1"},
        {"If 05=5 Then Run 1\nIf b>a Then Run 2\nIf -2<-10 Then Run 3", "1 2"},
        {"If 1 Then Run 1 Else If 2=2 Then Run 2", "2"},
    });
}

TEST_F(Interpreting, LoopsAndJumps)
{
    ExpectCalls({
        {"StartLoop 2\nRun 1\nStartLoop 2\nRun 2\nEndLoop\nEndLoop\nRun 3", "1 2 2 1 2 2 3"},
        {"  StartLoop 5\nRun 1\nEndLoop\nStartLoop Value1\nRun 2\nEndLoop\nRun 3", "3"},
        {"StartLoop 2\nRun 1\nRun 2", "1 2 1 2"},
        {"StartLoop 2\nGo x\nRun 1\nx\nRun 2\nEndLoop", "2 2"},
        {"StartLoop 2\nStartLoop 2\nGo x\nEndLoop\nx\nRun 1\nEndLoop\nRun 2", "1 2"},
        {"Go x\nStartLoop 3\nx\nRun 1\nEndLoop", "1"},
        {"10\nValue1=Value1+1\nRun Value1\nIf Value1<3 Then Go 10", "1 2 3"},
        {"Go x\n x\nRun 1\nGo y\ny\nRun 2\ny\nRun 3", "1 3"},
        {"StartLoop 2\nGo x\nEndLoop" + QString(96, '\n') + "x\nRun 1", "1"},
    });
}

TEST_F(Interpreting, AScriptResetsOnlyTheFirstTenVariables)
{
    values.fill(9);
    CallsOf("Value21=-3");
    EXPECT_EQ((std::array{values[0], values[1], values[10], values[11], values[21]}),
              (std::array{9, 0, 0, 9, -3}));
}

TEST_F(Interpreting, AFailedLineIsReportedAndTheScriptGoesOn)
{
    for (const char *statement :
         {"VALUE22=1", "VALUE1=40000", "IF1=1", "FRONT501", "HIDE500-502"}) {
        answers.ExpectMessage("Problem occurred while executing command.\nPlease correct the "
                              "command.\nReason command : "
                                  + QString(statement),
                              MessageStyle::Exclamation, "Command error");
    }
    answers.ExpectMessage("Trying to divide by 0.", MessageStyle::Critical, "Problem occurred !");
    EXPECT_EQ(CallsOf("Value22=1\nValue1=40000\nIf 1=1\nFront 501\nHide 500-502\n"
                      "Value1=3\nValue1=1/0\nDelay Value1"),
              "hide500 wait0");
}

TEST_F(Interpreting, ACommandNumberRunsEachLineOnceInItsPlace)
{
    onShow = [](int number) -> Sequel {
        if (number != 2)
            return {};
        return CommandSequel{"go x\r\nStartLoop 2\r\nrun 5\r\nEndLoop\r\nx"};
    };
    EXPECT_EQ(CallsOf("Run 1-3"), "1 2 5 3");
}

TEST_F(Interpreting, ALoopOfLastStepsNeverReachesTheDepthLimitButOtherNestingDoes)
{
    constexpr int Laps = 30'000;
    int laps = 0;
    onShow = [&](int number) -> Sequel {
        if (number == 5)
            return CommandSequel{"Run 4\r\n\r\n"};
        return ++laps < Laps ? ListSequel{"5-9"} : Sequel();
    };
    interpreter.RunList("4");
    EXPECT_EQ(laps, Laps);

    onShow = [](int number) { return number == 1 ? ListSequel{"1,2"} : Sequel(); };
    EXPECT_TRUE(CallsOf("Run 1\nRun 3").endsWith("2 2 3"));

    onShow = [this](int) {
        interpreter.RunList("1");
        return Sequel();
    };
    EXPECT_EQ(CallsOf("Run 1").count('1'), 200);
}

TEST_F(Interpreting, AnEndlessScriptCanBeStopped)
{
    for (const char *script : {"1\nGo 1", "StartLoop 1e300"}) {
        QTimer::singleShot(0, [this] { EndRun(); });
        CallsOf(script);
        EXPECT_TRUE(show.stop_requested());
    }
}

} // namespace
} // namespace vantrell
