/*
 * Runs the helper program and talks to it through the HELPER64 thread. Each request emits a signal
 * to that thread and then polls for its completion with a time-out instead of running an event
 * loop. A successful start moves the state to Connected, a timed-out or failed write or read moves
 * it to Hanged, and restartLocked kills the process and calls start again. Members that touch the
 * process, thread or current file take requestMutex, and the private helpers expect it to be held.
 * Replies are either parsed (parseIFilters) or, for CONVERT, checked to lie in the temporary
 * folder before they are returned.
 */
#include "engine/content/Helper64.h"

#include "engine/common/Logger.h"
#include "engine/common/WinUtils.h"
#include "engine/content/Helper64Thread.h"
#include "platform/HelperProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <climits>

namespace {

const char* const logModule = "Helper64";
// How often a start-up wait looks whether the helper died before connecting.
constexpr int connectPollMs = 20;

void warn(const QString& message) {
    Logger::instance()->log(LOG_WARNING, logModule, message);
}

// The leading decimal digits of `line`; none (or a sign) give 0, and too many saturate.
int leadingNumber(const QString& line) {
    // The value is kept in long long and capped at INT_MAX after each digit, so value * 10 + digit
    // cannot overflow: "12ab" gives 12, while "99999999999" gives INT_MAX.
    long long value = 0;
    for (const QChar c : line) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = qMin<long long>(value * 10 + (c.unicode() - '0'), INT_MAX);
    }
    return static_cast<int>(value);
}

} // namespace

Helper64::Helper64(const QString& tempDir) : Helper64(tempDir, Settings()) {}

Helper64::Helper64(const QString& tempDir, const Settings& settings) : tempDir(tempDir), settings(settings) {
    if (this->settings.program.isEmpty())
        this->settings.program = WinUtils::applicationDirectory() + QStringLiteral("/helper64.exe");
    // start() and its helpers use the guarded members, so the constructor holds requestMutex like
    // every other caller.
    std::lock_guard<std::mutex> lock(requestMutex);
    start();
}

Helper64::~Helper64() {
    std::lock_guard<std::mutex> lock(requestMutex);
    if (currentState == Connected) {
        writePipe(L"EXIT");
        if (process)
            process->waitForFinished(settings.exitWaitMs);
    }
    stopThread();
    // Ends a helper that is still running.
    process.reset();
}

qint64 Helper64::processId() const {
    std::lock_guard<std::mutex> lock(requestMutex);
    return process ? process->processId() : 0;
}

void Helper64::start() {
    // When the helper is not started, the state stays as it was (NotStarted, or Hanged during a
    // restart).
    if (currentState == Connected || (!WinUtils::isWow64() && !settings.startWithoutWow64))
        return;
    const QString pipeId = QUuid::createUuid().toString(QUuid::WithBraces);
    // The old pipe thread is stopped before a new one is made, so a restart never leaves two
    // threads.
    stopThread();
    thread.reset(new Helper64Thread());
    thread->setObjectName(QStringLiteral("HELPER64"));
    thread->start(QThread::InheritPriority);
    if (startProcess(pipeId)) {
        currentState = Connected;
        return;
    }
    // A failed start leaves the state unchanged, so a failed restart stays Hanged.
    warn(QStringLiteral("Failed to connect to the pipe."));
    // Nothing will use this helper: free the pipe thread from its wait and end the program.
    thread->cancelIo();
    if (process)
        process->kill();
}

bool Helper64::startProcess(const QString& pipeId) {
    // The ticket is taken before the emit, so a completion that arrives at once is still the one
    // waited for.
    const quint64 ticket = thread->completedCount() + 1;
    emit thread->doConnect(pipeId);
    process.reset(new platform::HelperProcess());
    const QStringList arguments = {pipeId, QString::fromStdWString(Logger::instance()->logDirectory()),
                                   tempDir};
    if (!process->start(settings.program, arguments)) {
        warn(QStringLiteral("Failed to start helper64.exe"));
        return false;
    }
    // Waits on this thread without an event loop; a helper that dies before connecting ends the
    // wait early.
    QDeadlineTimer deadline(settings.connectTimeoutMs);
    // Polls every 20 ms; with the default 10000 ms deadline that is at most about 500 waits.
    while (!thread->waitForCompletion(ticket, connectPollMs)) {
        if (deadline.hasExpired() || !process->isRunning())
            return false;
    }
    // Completion alone is not enough: the connect must also have succeeded and the pipe must be
    // connected.
    return thread->lastSucceeded() && thread->isConnected();
}

bool Helper64::writePipe(const std::wstring& message) {
    if (currentState != Connected)
        return false;
    // The ticket is taken before the emit, for the same reason as in startProcess.
    const quint64 ticket = thread->completedCount() + 1;
    emit thread->doWrite(QString::fromStdWString(message));
    if (!thread->waitForCompletion(ticket, settings.requestTimeoutMs)) {
        currentState = Hanged;
        warn(QStringLiteral("Writing to pipe hanged, file name = %1")
                 .arg(QString::fromStdWString(currentFile)));
        return false;
    }
    if (!thread->writeSucceeded()) {
        // The helper is gone; the next request starts a new one.
        currentState = Hanged;
        return false;
    }
    return true;
}

std::wstring Helper64::readPipe() {
    if (currentState != Connected)
        return std::wstring();
    const quint64 ticket = thread->completedCount() + 1;
    emit thread->doRead();
    if (!thread->waitForCompletion(ticket, settings.requestTimeoutMs)) {
        currentState = Hanged;
        warn(QStringLiteral("Reading from pipe hanged, file name = %1")
                 .arg(QString::fromStdWString(currentFile)));
        return std::wstring();
    }
    if (!thread->lastSucceeded()) {
        currentState = Hanged;
        return std::wstring();
    }
    return thread->readData();
}

bool Helper64::isInTempDir(const QString& path) const {
    // Relative paths, symbolic links and anything but a regular file are refused.
    const QFileInfo info(path);
    if (!info.isAbsolute() || info.isSymLink() || !info.isFile())
        return false;
    const QString folder = QDir(tempDir).canonicalPath();
    // Both folders are compared in canonical form, so a file in a subfolder fails. A missing
    // temporary folder gives an empty path and refuses every file.
    return !folder.isEmpty() && QDir(info.absolutePath()).canonicalPath() == folder;
}

std::wstring Helper64::convert(const std::wstring& fileName) {
    std::lock_guard<std::mutex> lock(requestMutex);
    // A file that hung the helper must not fail every later file: restart for the next one.
    if (currentState == Hanged && !restartFailed && !restartLocked())
        restartFailed = true;
    if (currentState != Connected)
        return std::wstring();
    // Remembered only for the hang warnings in writePipe and readPipe.
    currentFile = fileName;
    if (!writePipe(L"CONVERT\n" + fileName)) {
        warn(QStringLiteral("Failed to send CONVERT"));
        return std::wstring();
    }
    const std::wstring reply = readPipe();
    // Empty and "TIMEOUT" replies name no file, so they are returned without the folder check.
    if (reply.empty() || reply == L"TIMEOUT")
        return reply;
    // The caller reads and later deletes this file, so a path elsewhere is never passed on.
    if (!isInTempDir(QString::fromStdWString(reply))) {
        warn(QStringLiteral("CONVERT reply is not a file in the temporary folder: %1, file name = %2")
                 .arg(QString::fromStdWString(reply), QString::fromStdWString(fileName)));
        return std::wstring();
    }
    return reply;
}

std::list<IFilterInfo> Helper64::getIFilters() {
    // The state is read without the lock; writePipe checks it again once the lock is held.
    if (currentState != Connected)
        return {};
    std::lock_guard<std::mutex> lock(requestMutex);
    if (!writePipe(L"GET_IFILTERS")) {
        warn(QStringLiteral("Failed to send GET_IFILTERS"));
        return {};
    }
    return parseIFilters(readPipe());
}

std::list<IFilterInfo> Helper64::parseIFilters(const std::wstring& reply) {
    std::list<IFilterInfo> filters;
    const QStringList lines = QString::fromStdWString(reply).split(QLatin1Char('\n'));
    int pos = 0;
    // Reading past the last line gives empty text, so a short reply yields empty fields instead of
    // failing.
    auto next = [&]() { return pos < lines.size() ? lines.at(pos++) : QString(); };
    const int count = leadingNumber(next());
    // Example: "2\nA\nB\n1\n.x" declares two filters but holds lines for one (clsid A, name B,
    // extension .x); pos then equals the line count, so the loop stops.
    for (int i = 0; i < count && pos < lines.size(); ++i) {
        IFilterInfo info;
        info.clsid = next();
        info.name = next();
        const int declared = leadingNumber(next());
        const int extensions = qMin(declared, static_cast<int>(lines.size()) - pos);
        for (int e = 0; e < extensions; ++e)
            info.extensions.append(next());
        filters.push_back(info);
    }
    return filters;
}

bool Helper64::restartIfHanged() {
    std::lock_guard<std::mutex> lock(requestMutex);
    if (currentState != Hanged)
        return currentState == Connected;
    // Clearing the flag lets a later hang trigger an automatic restart again.
    restartFailed = false;
    return restartLocked();
}

bool Helper64::restartLocked() {
    Logger::instance()->log(LOG_INFO, logModule, "Restart helper64.exe");
    // A failed kill is only logged; start still runs.
    if (process && !process->kill())
        warn(QStringLiteral("Kill helper64.exe failed"));
    start();
    return currentState == Connected;
}

void Helper64::stopThread() {
    if (!thread)
        return;
    // Cancelling the pending pipe I/O frees a blocked thread, so quit can take effect within the
    // join wait (100 ms by default).
    thread->cancelIo();
    thread->quit();
    if (!thread->join(static_cast<unsigned long>(settings.threadStopWaitMs))) {
        warn(QStringLiteral("HELPER64 thread is still running."));
        // Destroying a running thread aborts the process; the object is left to the end.
        static_cast<void>(thread.release());
        return;
    }
    thread.reset();
}
