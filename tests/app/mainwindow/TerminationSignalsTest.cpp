#include "platform/TerminationSignals.h"
#include "tests/helpers/WaitUntil.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <csignal>
#include <gtest/gtest.h>

// SIGTERM and SIGHUP reach the event loop as a signal instead of ending the process, even when
// they come before the loop runs; after the object is gone the old action is back.
TEST(TerminationSignals, DeliversTermAndHupToTheLoop) {
    struct sigaction before = {};
    ::sigaction(SIGTERM, nullptr, &before);
    {
        platform::TerminationSignals termination;
        ASSERT_TRUE(termination.isInstalled());
        QSignalSpy received(&termination, &platform::TerminationSignals::received);
        ::raise(SIGTERM);
        ::raise(SIGHUP);
        waitUntil([&] { return received.size() >= 2; });
        ASSERT_EQ(received.size(), 2);
        EXPECT_EQ(received.at(0).at(0).toInt(), SIGTERM);
        EXPECT_EQ(received.at(1).at(0).toInt(), SIGHUP);
    }
    struct sigaction after = {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}
