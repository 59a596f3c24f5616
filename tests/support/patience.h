#pragma once

#include <QTest>

// How long a test waits for what must happen, even on a heavily loaded machine.
inline constexpr int kPatienceMs = 60000;

template <typename Condition>
bool eventually(Condition condition)
{
    return QTest::qWaitFor(condition, kPatienceMs);
}
