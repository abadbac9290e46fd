#pragma once

// A child program that the caller owns: started without a shell, ended and reaped by the owner.
// Unlike a Qt process object it has no thread affinity, so a helper started on one thread may be
// ended on another. Destroying a running one kills it (SIGKILL) and reaps it, so no child is
// left behind.

#include <QString>
#include <QStringList>

namespace platform {

class HelperProcess {
public:
    HelperProcess() = default;
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // Starts `program` with `arguments`; false when it cannot be executed.
    bool start(const QString& program, const QStringList& arguments);
    // Waits up to `timeoutMs` for the program to end; true when it has ended (and is reaped).
    bool waitForFinished(int timeoutMs);
    // Kills the program and reaps it; true when it is not running afterwards.
    bool kill();
    bool isRunning();
    // The process id while started, else 0.
    qint64 processId() const { return pid; }

private:
    qint64 pid = 0;
    bool ended = true;
};

} // namespace platform
