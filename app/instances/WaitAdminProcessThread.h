#pragma once

#include "platform/ProcessWatch.h"

#include <QThread>
#include <atomic>
#include <memory>

// The companion's one thread: waits for the elevated instance to end, then ends the companion's
// event loop, with 0 when the process ended and 1 when it could not be followed. The request to
// end reaches the GUI thread queued (through the thread's `finished`), so it takes effect even
// when the loop has not started yet. The process is opened on construction, so the thread follows
// the process that has the id at that moment. `requestInterruption()` makes it give up without
// ending the loop.
class WaitAdminProcessThread : public QThread {
public:
    explicit WaitAdminProcessThread(qint64 pid);
    ~WaitAdminProcessThread() override;

protected:
    void run() override;

private:
    platform::ProcessWatch m_watch;
    // The loop's exit code once the thread has ended; -1 when it gave up. Shared with the queued
    // request, which may run after this object is gone.
    std::shared_ptr<std::atomic<int>> m_exitCode = std::make_shared<std::atomic<int>>(-1);
};
