#pragma once

#include <QProcess>

// A process whose child runs under resource limits set between fork and exec: an address-space
// limit, so that a program fed hostile input fails its allocations instead of exhausting the
// machine's memory, and a file-size limit, so that it cannot write files larger than that (the
// kernel stops it with SIGXFSZ, which the parent sees as a crash). A limit of 0 is no limit.
namespace platform {

class LimitedProcess : public QProcess {
public:
    explicit LimitedProcess(qint64 addressSpaceBytes, qint64 fileSizeBytes, QObject* parent = nullptr)
        : QProcess(parent), addressSpaceBytes(addressSpaceBytes), fileSizeBytes(fileSizeBytes) {}

protected:
    // In the child, after fork: only async-signal-safe calls.
    void setupChildProcess() override;

private:
    const qint64 addressSpaceBytes;
    const qint64 fileSizeBytes;
};

} // namespace platform
