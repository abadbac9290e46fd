/*
 * Runs the server end of the helper's pipe on its own event loop and counts each request it
 * finishes. The constructor moves the object into its own thread, so each `do…` signal that a
 * client emits is queued and its slot runs later in `run`'s `exec`. Each slot leaves its result in
 * a plain field and then calls `complete`, which raises the counter under `completionMutex` and
 * wakes the waiters.
 */
#include "engine/content/Helper64Thread.h"

#include "engine/common/Logger.h"

#include <chrono>

namespace {
// One pipe read returns at most this many bytes; longer messages arrive in pieces.
constexpr DWORD readPieceBytes = 520;
} // namespace

Helper64Thread::Helper64Thread() : QThread(nullptr) {
    // With the object living in its own thread, the connections below are queued, so an emit from
    // the client returns at once and the slots run only after `start`.
    moveToThread(this);
    connect(this, &Helper64Thread::doConnect, this, &Helper64Thread::onConnect);
    connect(this, &Helper64Thread::doWrite, this, &Helper64Thread::onWrite);
    connect(this, &Helper64Thread::doRead, this, &Helper64Thread::onRead);
}

Helper64Thread::~Helper64Thread() {
    // The thread has ended (see the contract); this takes over what its slots wrote.
    { std::lock_guard<std::mutex> lock(completionMutex); }
    // Pending pipe I/O is cancelled before the buffer is cleared and the pipe is closed.
    pipe.cancel();
    readBuffer.clear();
    pipe.close();
}

bool Helper64Thread::isConnected() const {
    return connected;
}

bool Helper64Thread::writeSucceeded() const {
    return writeOk;
}

std::wstring Helper64Thread::readData() const {
    return readBuffer;
}

quint64 Helper64Thread::completedCount() const {
    std::lock_guard<std::mutex> lock(completionMutex);
    return completed;
}

bool Helper64Thread::waitForCompletion(quint64 count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(completionMutex);
    // The predicate is checked before waiting, so a request that already finished returns true at
    // once. For example, a client that reads a count of 3, emits `doRead` and then waits for 4 is
    // woken by `onRead`'s `complete`.
    return completionChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                      [&] { return completed >= count; });
}

bool Helper64Thread::lastSucceeded() const {
    std::lock_guard<std::mutex> lock(completionMutex);
    return lastOk;
}

void Helper64Thread::cancelIo() {
    pipe.cancel();
}

bool Helper64Thread::join(unsigned long timeoutMs) {
    if (!wait(timeoutMs))
        return false;
    std::lock_guard<std::mutex> lock(completionMutex);
    return true;
}

void Helper64Thread::run() {
    exec();
    std::lock_guard<std::mutex> lock(completionMutex);
}

void Helper64Thread::complete(bool ok) {
    {
        std::lock_guard<std::mutex> lock(completionMutex);
        ++completed;
        lastOk = ok;
    }
    // Waiters are notified after the lock is released, so a woken thread does not block on it
    // straight away.
    completionChanged.notify_all();
}

// Both failures complete with false and leave `connected` false. `connectFinished` is emitted only
// on success.
void Helper64Thread::onConnect(QString pipeId) {
    if (!pipe.create(pipeId)) {
        Logger::instance()->log(LOG_WARNING, "Helper64Thread",
                                QStringLiteral("Failed to open the pipe, err=%1").arg(pipe.lastError()));
        complete(false);
        return;
    }
    Logger::instance()->log(LOG_INFO, "Helper64Thread", "Create pipe");
    if (!pipe.waitForClient()) {
        Logger::instance()->log(LOG_WARNING, "Helper64Thread", "Failed to make connection on named pipe");
        complete(false);
        return;
    }
    connected = true;
    emit connectFinished();
    complete(true);
}

void Helper64Thread::onRead() {
    // Cleared first, so a failed read leaves it empty.
    readBuffer.clear();
    // Gathered as UTF-16 and converted once, so a surrogate pair split between pieces survives.
    QString text;
    char16_t piece[readPieceBytes / 2];
    for (;;) {
        DWORD bytesRead = 0;
        // This local shadows the member `complete`, hence `this->complete` below. A message longer
        // than one piece reads as not complete, with `ERROR_MORE_DATA`.
        const bool complete = pipe.read(piece, readPieceBytes, &bytesRead);
        if (!complete && pipe.lastError() != ERROR_MORE_DATA) {
            Logger::instance()->log(LOG_WARNING, "Helper64Thread",
                                    QStringLiteral("Read pipe failed, error=%1").arg(pipe.lastError()));
            this->complete(false);
            return;
        }
        // Whole UTF-16 units are appended. A 1200-byte message arrives as 520, 520 and 160 bytes,
        // which is 260, 260 and 80 units.
        text.append(reinterpret_cast<const QChar*>(piece), static_cast<int>(bytesRead / 2));
        if (complete)
            break;
    }
    readBuffer = text.toStdWString();
    emit readFinished();
    this->complete(true);
}

void Helper64Thread::onWrite(QString data) {
    // The length is given in bytes, twice the UTF-16 count. Unlike the other slots,
    // `writeFinished` is emitted on failure too.
    writeOk = pipe.write(data.utf16(), static_cast<DWORD>(data.size()) * 2);
    emit writeFinished();
    complete(writeOk);
}
