#include "platform/ExitWatchdog.h"

#include "engine/common/Logger.h"
#include "platform/TerminationSignals.h"
#include "tests/helpers/ChildCase.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The end of a process whose main thread then waits for a worker that never ends, as a window
// that waited for a stuck worker did. How the end was asked for comes from the environment.
TEST(ExitWatchdog, DISABLED_EndsAProcessHeldByAWorker) {
    ASSERT_TRUE(platform::ExitWatchdog::install(200, [](int boundMs) {
        Logger::instance()->log(LOG_ERROR, "main", QStringLiteral("Not ended within %1 ms").arg(boundMs));
    }));
    platform::TerminationSignals termination;
    if (qgetenv("QB_END_BY") == "SIGTERM")
        ::raise(SIGTERM); // the event loop that would hear of it never runs
    else
        platform::ExitWatchdog::arm();
    std::thread stuck([] {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    });
    stuck.join();
}

// Found by the fault "File > Exit and SIGTERM freeze while a worker hangs; only SIGKILL ends the
// program": once the end has begun, by the program's own exit or by a termination signal, the
// process ends at the bound and says so. Found by the fault "a forced end looks like success": it
// ends with the forced end's own exit code, not 0.
TEST(ExitWatchdog, EndsAProcessHeldByAWorker) {
    for (const char* endBy : {"exit", "SIGTERM"}) {
        SCOPED_TRACE(endBy);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("QB_END_BY"), QString::fromLatin1(endBy));
        const QStringList log =
            logOfChildCase(QStringLiteral("ExitWatchdog.DISABLED_EndsAProcessHeldByAWorker"),
                           dir.filePath("child.log"), environment, platform::ExitWatchdog::ForcedExitCode);
        ASSERT_FALSE(log.isEmpty());
        EXPECT_TRUE(log.last().endsWith(QLatin1String("\tERROR\tmain\tNot ended within 200 ms")))
            << log.join('\n').toStdString();
    }
}

} // namespace
