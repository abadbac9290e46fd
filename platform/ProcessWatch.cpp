/*
 * Waits for a process to end through a pidfd, which poll reports readable once the process exits.
 * Where no pidfd can be had, it checks the id with kill every 200 ms. Between waits it asks the
 * interruption callback, so that is asked about five times a second.
 */
#include "platform/ProcessWatch.h"

#include <cerrno>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kPollMs = 200;

// The process with this id is gone; kill(0) answers EPERM for a process of another user that
// still runs, which counts as running.
bool processGone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

ProcessWatch::ProcessWatch(qint64 pid) : m_pid(pid) {
    if (pid <= 0)
        return;
#ifdef SYS_pidfd_open
    m_fd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (m_fd >= 0) {
        m_opened = true;
        return;
    }
    // The process is already gone: m_opened stays false and wait answers CannotOpen.
    if (errno == ESRCH)
        return;
#endif
    // Without a pidfd the watch follows the id alone, checked once now and then on each poll.
    m_opened = !processGone(pid_t(pid));
}

ProcessWatch::~ProcessWatch() {
    if (m_fd >= 0)
        ::close(m_fd);
}

ProcessWatch::Outcome ProcessWatch::wait(const std::function<bool()>& interrupted) {
    if (!m_opened)
        return Outcome::CannotOpen;
    for (;;) {
        if (interrupted && interrupted())
            return Outcome::Interrupted;
        if (m_fd >= 0) {
            pollfd entry{m_fd, POLLIN, 0};
            const int ready = ::poll(&entry, 1, kPollMs);
            if (ready > 0)
                return (entry.revents & (POLLIN | POLLHUP)) ? Outcome::Ended : Outcome::WaitFailed;
            if (ready < 0 && errno != EINTR)
                return Outcome::WaitFailed;
        } else {
            if (processGone(pid_t(m_pid)))
                return Outcome::Ended;
            ::usleep(kPollMs * 1000);
        }
    }
}

} // namespace platform
