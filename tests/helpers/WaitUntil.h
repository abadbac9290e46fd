#pragma once

// The one wait of the tests. CI runs every test on loaded two-core machines under the sanitizers,
// where a step that takes milliseconds here can take seconds: a wait ends as soon as its
// condition holds, and its bound only turns a hang into a failure, so it is generous.

#include <QTest>

// The bound of every wait on a condition; well below the per-test time-out of the test runner.
constexpr int kPatienceMs = 60000;

// Runs the event loop until `condition` holds; false when it still does not after `timeoutMs`.
template <typename Condition>
bool waitUntil(Condition condition, int timeoutMs = kPatienceMs) {
    return QTest::qWaitFor(condition, timeoutMs);
}
