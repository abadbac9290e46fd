#pragma once

#include "platform/LocalPipe.h"

#include <QThread>
#include <condition_variable>
#include <mutex>
#include <string>

// The thread that owns the server end of the pipe to the helper program and does its blocking
// connect, read and write, so that a helper that stops answering blocks only this thread. The
// client emits doConnect, doRead or doWrite; the slots run here one at a time in that order.
//
// Besides the finished signals, every slot counts itself done (success or not) under a lock, so
// a client can wait for its request with `waitForCompletion` on its own thread without a nested
// event loop; a failed connect or read ends the wait at once instead of after the time-out.
// `cancelIo` frees a slot blocked in the pipe from any thread. The object must only be destroyed
// after its thread has ended.
class Helper64Thread : public QThread {
    Q_OBJECT
public:
    Helper64Thread();
    ~Helper64Thread() override;

    // Read by the client only after the matching request completed.
    bool isConnected() const;
    bool writeSucceeded() const;
    std::wstring readData() const;

    // The number of requests completed so far, and a wait until it reaches `count`; false when
    // `timeoutMs` passed first.
    quint64 completedCount() const;
    bool waitForCompletion(quint64 count, int timeoutMs) const;
    // Whether the last completed request succeeded (connected, read whole, written).
    bool lastSucceeded() const;

    // The stand-in for cancelling all pending I/O on the pipe: a blocked slot returns at once
    // and so does every later one.
    void cancelIo();

    // Waits up to `timeoutMs` for the thread to end; true when it ended. Unlike a bare `wait`, it
    // also takes over the thread's writes through a standard lock, which the thread sanitizer
    // sees (it cannot see Qt's own).
    bool join(unsigned long timeoutMs);

signals:
    void doConnect(QString pipeId);
    void doRead();
    void doWrite(QString data);
    void connectFinished();
    void readFinished();
    void writeFinished();

protected:
    void run() override;

private slots:
    void onConnect(QString pipeId);
    void onRead();
    void onWrite(QString data);

private:
    void complete(bool ok);

    platform::LocalPipe pipe;
    bool connected = false;
    std::wstring readBuffer;
    bool writeOk = false;

    // Also released by `run` as the last thing the thread does, and taken by `join` and the
    // destructor, which hands the thread's writes over to whoever ends it.
    mutable std::mutex completionMutex;
    mutable std::condition_variable completionChanged;
    quint64 completed = 0; // guarded by completionMutex
    bool lastOk = false;   // guarded by completionMutex
};
