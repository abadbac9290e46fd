#include "app/instances/WaitAdminProcessThread.h"

#include <QCoreApplication>

WaitAdminProcessThread::WaitAdminProcessThread(qint64 pid) : QThread(nullptr), m_watch(pid) {
    // Queued to the GUI thread, whose object the application is; the code passes through an
    // atomic rather than through an event made on this thread.
    connect(this, &QThread::finished, QCoreApplication::instance(), [exitCode = m_exitCode] {
        const int code = exitCode->load();
        if (code >= 0)
            QCoreApplication::exit(code);
    });
}

WaitAdminProcessThread::~WaitAdminProcessThread() {
    requestInterruption();
    wait();
}

void WaitAdminProcessThread::run() {
    const platform::ProcessWatch::Outcome outcome =
        m_watch.wait([this] { return isInterruptionRequested(); });
    if (outcome != platform::ProcessWatch::Outcome::Interrupted)
        m_exitCode->store(outcome == platform::ProcessWatch::Outcome::Ended ? 0 : 1);
}
