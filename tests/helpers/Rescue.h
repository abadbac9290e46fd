#pragma once

// For tests of "this never waits for that": runs a call that must not wait for something the
// test holds (a gate, a stalled mount), with a watchdog that releases it when the call waits
// after all. The test fails instead of hanging.

#include "tests/helpers/WaitUntil.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <functional>
#include <thread>

// Runs `call` on this thread. When it has not returned after `patienceMs`, a watchdog thread runs
// `rescue`, which must make it return. True when `call` returned without the rescue. The patience
// is the tests' generous bound: under a sanitizer on a loaded machine a call that merely runs
// slowly must not be taken for one that waits.
inline bool returnsWithoutRescue(const std::function<void()>& call, const std::function<void()>& rescue,
                                 int patienceMs = kPatienceMs) {
    std::atomic<bool> returned{false};
    std::atomic<bool> rescued{false};
    std::thread watchdog([&] {
        QElapsedTimer timer;
        timer.start();
        while (!returned.load() && timer.elapsed() < patienceMs)
            QThread::msleep(2);
        if (!returned.load()) {
            rescued = true;
            rescue();
        }
    });
    call();
    returned = true;
    watchdog.join();
    return !rescued.load();
}
