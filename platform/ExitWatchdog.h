#pragma once

#include <functional>

// The last resort of the program's end. Once the end has begun (Exit, the end of the session, a
// termination signal) the program saves what it keeps and takes itself down; should anything
// still hold it up past a bound (a worker that never returns, a library that waits), a thread of
// the watchdog ends the process with `ForcedExitCode`, after its last words (a log line saying
// why), so that a session manager or a script does not take the forced end for a clean one. A
// process that ends in time never hears of it.
//
// One watchdog per process, installed once; it lives until the process ends.
namespace platform {

class ExitWatchdog {
public:
    // The exit code of a forced end, as timeout(1) ends a command that ran out of time.
    static constexpr int ForcedExitCode = 124;

    // Starts the watching thread, idle until armed; `lastWords` runs on it just before the
    // process ends (given the bound). Later calls do nothing. False when the thread or its pipe
    // could not be made.
    static bool install(int boundMs, std::function<void(int boundMs)> lastWords);
    static bool isInstalled();

    // The end has begun: unless the process has ended `boundMs` from now, it is ended with
    // `ForcedExitCode`. The first arming counts; later ones change nothing. Without a watchdog
    // installed it does nothing. Thread-safe and async-signal-safe.
    static void arm();
};

} // namespace platform
