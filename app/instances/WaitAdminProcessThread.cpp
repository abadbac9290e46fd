#include "app/instances/WaitAdminProcessThread.h"

#include <QCoreApplication>

WaitAdminProcessThread::WaitAdminProcessThread(qint64 pid) : QThread(nullptr), m_watch(pid) {}

WaitAdminProcessThread::~WaitAdminProcessThread() {
    requestInterruption();
    wait();
}

void WaitAdminProcessThread::run() {
    const platform::ProcessWatch::Outcome outcome =
        m_watch.wait([this] { return isInterruptionRequested(); });
    if (outcome == platform::ProcessWatch::Outcome::Interrupted)
        return;
    const int code = outcome == platform::ProcessWatch::Outcome::Ended ? 0 : 1;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}
