#include "script/expression.h"

#include "platform/desktop/failure.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

// Each mistake, then the result.
QString Evaluate(const QString &expression)
{
    QString mistakes;
    const QString result = EvaluateExpression(expression, {7, 4, -3},
                                              [&](const QString &message) { mistakes += message; });
    return mistakes + result;
}

TEST(Expressions, ComeOutRight)
{
    const std::pair<QString, QString> rows[] = {
        {"2 + 3*4", "14"},
        {"(1+2)*(3+4)", "21"},
        {"10-(2+3)", "5"},
        {"5-3-1", "1"},
        {"1+2-3", "0"},
        {"3-2*4", "-5"},
        {"2-3*4", "-10"},
        {"2*3^2", "36"},
        {"8/4/2", "1"},
        {"-6/4", "-1.5"},
        {"2*-3", "-6"},
        {"2^-1", ".5"},
        {"VALUE1*value2", "-12"},
        {"5-VALUE2", "8"},
        {"-VALUE2", "3"},
        {"VALUE+1", "8"},
        {"VALUE21", "-31"},
        {"1/3*3", ".999999999999999"},
        {"2(3)", "23"},
        {"(1/10^1/100000)*2", "2E-06"},
        {"(10^20)/(10^19)", "10"},
        {"", ""},
        {")2(", ")2("},
    };
    for (const auto &[expression, result] : rows)
        EXPECT_EQ(Evaluate(expression), result) << expression;
    EXPECT_EQ(Evaluate(QString(100'000, '(') + "1+1" + QString(100'000, ')')), "2");
}

TEST(Expressions, ReportTheirMistakes)
{
    EXPECT_EQ(Evaluate("(2+3"), "Invalid symbol Problem occurred !");
    EXPECT_EQ(Evaluate("7/(2-2)"), "Trying to divide by 0.Problem occurred !");
    EXPECT_EQ(Evaluate("7/(1/0)"),
              "Trying to divide by 0.Trying to divide by 0.Problem occurred !");
    EXPECT_EQ(Evaluate("5+(1/0)"), "Trying to divide by 0.5");
    for (const char *impossible : {"9^9999", "-8^.5", "0^-1"})
        EXPECT_THROW(Evaluate(impossible), Failure) << impossible;
}

} // namespace
} // namespace vantrell
