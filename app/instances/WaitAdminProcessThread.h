#pragma once

#include "platform/ProcessWatch.h"

#include <QThread>

// The companion's one thread: waits for the elevated instance to end, then ends the companion's
// event loop, with 0 when the process ended and 1 when it could not be followed. The request to
// end is queued to the GUI thread, so it takes effect even when the loop has not started yet.
// The process is opened on construction, so the thread follows the process that has the id at
// that moment. `requestInterruption()` makes it give up without ending the loop.
class WaitAdminProcessThread : public QThread {
public:
    explicit WaitAdminProcessThread(qint64 pid);
    ~WaitAdminProcessThread() override;

protected:
    void run() override;

private:
    platform::ProcessWatch m_watch;
};
