#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>

// A program run once for the caller and waited for, under resource limits: an address-space
// limit, so that a program fed hostile input fails its allocations instead of exhausting the
// machine's memory, and a file-size limit, so that it cannot write files larger than that (the
// kernel stops it with SIGXFSZ, which reads as a crash). A limit of 0 is no limit.
//
// The program is started without a shell and without copying the caller's memory (posix_spawn):
// a search process that is large and busy on many threads pays for neither the copy nor the
// faults that copy-on-write pages would cost all its threads afterwards. The limits are set on
// the started program before it gets the first byte of its standard input, so a program that
// reads its input there (`setInputFile`) never works on it unlimited. Standard output goes
// nowhere; standard error is the caller's, or, once asked (`captureErrorOutput`), read into a
// bounded buffer; no other descriptor of the caller is passed on.
//
// One run per object; the object belongs to one thread. Destroying it while the program runs
// kills and reaps the program.
namespace platform {

class LimitedProcess {
public:
    enum class Result {
        Finished,      // the program ended by itself; see exitCode
        FailedToStart, // not found, not executable, or no resources to start it
        Crashed,       // ended by a signal (a limit it went past among them)
        TimedOut,      // still running at the time limit: killed
        Canceled,      // the cancel flag was set: killed
        InputError,    // the input file could not be read: killed
    };

    LimitedProcess(qint64 addressSpaceBytes, qint64 fileSizeBytes);
    ~LimitedProcess();
    LimitedProcess(const LimitedProcess&) = delete;
    LimitedProcess& operator=(const LimitedProcess&) = delete;

    // The file whose bytes the program reads as its standard input (none: an empty input).
    void setInputFile(const QString& path) { m_inputFile = path; }
    // Keeps the first `maxBytes` bytes the program writes to its standard error, and reads and
    // drops the rest, instead of passing it on to the caller's: a program fed a hostile file
    // may write without end.
    void captureErrorOutput(int maxBytes) { m_errorLimit = maxBytes; }
    // What the program wrote to its standard error, up to the bound, after `run`.
    const QByteArray& errorOutput() const { return m_errors; }
    // The bytes it wrote there in all.
    qint64 errorBytes() const { return m_errorBytes; }

    // Starts `program` with `arguments`, feeds it its input and waits for its end, looking at
    // `canceled` (may be null) at least every `pollMs` milliseconds; a program still running after
    // `timeLimitMs` (0: none) is killed.
    Result run(const QString& program, const QStringList& arguments, const std::atomic<bool>* canceled,
               int pollMs, qint64 timeLimitMs);
    // The exit code after Result::Finished.
    int exitCode() const { return m_exitCode; }

private:
    void kill();
    // Reads what the program wrote to its standard error so far; false once it has closed it.
    bool drainErrors(int fd);

    const qint64 m_addressSpaceBytes;
    const qint64 m_fileSizeBytes;
    QString m_inputFile;
    int m_errorLimit = -1; // -1: standard error is the caller's
    QByteArray m_errors;
    qint64 m_errorBytes = 0;
    qint64 m_pid = 0; // a started program not reaped yet, else 0
    int m_exitCode = -1;
};

} // namespace platform
