#include "platform/ExitWatchdog.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

// The pipe's write end, written by `arm` (also from signal handlers); -1 until installed. A
// lock-free atomic is safe to read in a signal handler.
std::atomic<int> armEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

void watch(int readEnd, int boundMs, const std::function<void(int)>& lastWords) {
    pollfd fd{readEnd, POLLIN, 0};
    while (::poll(&fd, 1, -1) < 0 && errno == EINTR) {
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        std::this_thread::sleep_for(left);
    }
    if (lastWords)
        lastWords(boundMs);
    ::_exit(ExitWatchdog::ForcedExitCode);
}

} // namespace

bool ExitWatchdog::install(int boundMs, std::function<void(int)> lastWords) {
    static std::atomic<bool> installed{false};
    if (installed.exchange(true))
        return isInstalled();
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
    try {
        std::thread(watch, fds[0], boundMs, std::move(lastWords)).detach();
    } catch (...) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    armEnd = fds[1];
    return true;
}

bool ExitWatchdog::isInstalled() {
    return armEnd.load() >= 0;
}

void ExitWatchdog::arm() {
    const int fd = armEnd.load();
    if (fd < 0)
        return;
    const char byte = 1;
    // Non-blocking: once the pipe holds a byte, further ones change nothing.
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
}

} // namespace platform
