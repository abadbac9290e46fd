#pragma once

#include <QtGlobal>
#include <functional>

namespace platform {

// Waits for a process that need not be a child of this one (an elevated instance started
// through pkexec or sudo) to end. Uses a process descriptor (pidfd), which names that process
// alone even when its id is later reused; on kernels without one, it polls for the id.
class ProcessWatch {
public:
    enum class Outcome { Ended, CannotOpen, WaitFailed, Interrupted };

    // Opens the process at once, so that the watch follows the process that has this id now.
    explicit ProcessWatch(qint64 pid);
    ~ProcessWatch();
    ProcessWatch(const ProcessWatch&) = delete;
    ProcessWatch& operator=(const ProcessWatch&) = delete;

    // Blocks until the process has ended. `interrupted` is asked a few times a second; when it
    // answers true the wait gives up with Interrupted.
    Outcome wait(const std::function<bool()>& interrupted);

private:
    qint64 m_pid;
    int m_fd = -1;
    bool m_opened = false;
};

} // namespace platform
