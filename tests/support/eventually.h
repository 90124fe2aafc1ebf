#pragma once

#include <QTest>

namespace vantrell {

/// Lets events run until the condition holds. Gives up only after a time that no load on the
/// machine explains.
template <typename Condition>
[[nodiscard]] bool Eventually(Condition condition)
{
    constexpr int PatienceMilliseconds = 60'000;
    return QTest::qWaitFor(condition, PatienceMilliseconds);
}

} // namespace vantrell
