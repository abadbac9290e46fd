#include "engine/index/OrderedScan.h"

#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

// Ranges finish in any order on several threads; their output is handed on in range order, a
// worker number is never in use on two threads at once, and a stop (or an error) leaves what
// was handed on a beginning of the whole.
TEST(OrderedScanTest, CommitsInRangeOrderAndStopsAtABeginning) {
    struct Case {
        const char* label;
        std::size_t ranges;
        int stopAt; // the range whose scan answers false; -1: none
        int throwAt;
    };
    const Case cases[] = {
        {"every range", 200, -1, -1}, {"one range", 1, -1, -1}, {"no range", 0, -1, -1},
        {"stopped", 200, 120, -1},    {"failed", 200, -1, 77},
    };
    for (const Case& c : cases) {
        std::vector<std::size_t> committed;
        std::mutex workersMutex;
        std::set<int> busy;
        std::atomic<bool> shared{false};
        bool threw = false;
        bool complete = false;
        try {
            complete = OrderedScan::run(
                c.ranges,
                [&](std::size_t range, int worker) {
                    {
                        std::lock_guard<std::mutex> lock(workersMutex);
                        if (!busy.insert(worker).second)
                            shared = true;
                    }
                    // Later ranges finish first now and then.
                    if (range % 7 == 0)
                        QThread::usleep(300);
                    {
                        std::lock_guard<std::mutex> lock(workersMutex);
                        busy.erase(worker);
                    }
                    if (int(range) == c.throwAt)
                        throw std::runtime_error("scan failed");
                    return int(range) != c.stopAt;
                },
                [&](std::size_t range) { committed.push_back(range); });
        } catch (const std::runtime_error&) {
            threw = true;
        }
        EXPECT_FALSE(shared) << c.label << ": a worker number ran on two threads at once";
        EXPECT_EQ(threw, c.throwAt >= 0) << c.label;
        EXPECT_EQ(complete, c.stopAt < 0 && c.throwAt < 0) << c.label;
        for (std::size_t i = 0; i < committed.size(); ++i)
            ASSERT_EQ(committed[i], i) << c.label;
        if (c.stopAt < 0 && c.throwAt < 0)
            EXPECT_EQ(committed.size(), c.ranges) << c.label;
        else
            EXPECT_LE(committed.size(), std::size_t(c.stopAt >= 0 ? c.stopAt : c.throwAt)) << c.label;
    }
}
