/*
 * Runs a helper program through posix_spawn and tracks it by its process id. start first kills and
 * reaps any earlier child. isRunning polls with a non-blocking waitpid and latches `ended` once
 * the child is reaped or gone. waitForFinished and kill build on that flag, so a reaped id is
 * never waited for or signalled again.
 */
#include "platform/HelperProcess.h"

#include "platform/ArgumentVector.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {

HelperProcess::~HelperProcess() {
    kill();
}

bool HelperProcess::start(const QString& program, const QStringList& arguments) {
    kill();
    const ArgumentVector argv(program, arguments);
    pid_t child = 0;
    // glibc's posix_spawn reports a failed exec as its result, so success means the program runs.
    if (::posix_spawn(&child, argv.program(), nullptr, nullptr, argv.argv(), environ) != 0)
        return false;
    pid = child;
    ended = false;
    return true;
}

bool HelperProcess::isRunning() {
    if (ended)
        return false;
    int status = 0;
    const pid_t r = ::waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
    // ECHILD means there is no such child left to reap, which counts as ended too.
    if (r == static_cast<pid_t>(pid) || (r < 0 && errno == ECHILD))
        ended = true;
    return !ended;
}

bool HelperProcess::waitForFinished(int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (isRunning()) {
        if (deadline.hasExpired())
            return false;
        // Polls every 2 ms rather than blocking in waitpid, so the deadline is kept; a 100 ms
        // timeout checks about fifty times.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool HelperProcess::kill() {
    if (!isRunning())
        return true;
    // ESRCH counts as already ended; the blocking wait below still reaps the child, retrying when
    // a signal interrupts it.
    if (::kill(static_cast<pid_t>(pid), SIGKILL) != 0 && errno != ESRCH)
        return false;
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(static_cast<pid_t>(pid), &status, 0);
    } while (r < 0 && errno == EINTR);
    ended = true;
    return true;
}

} // namespace platform
