#pragma once

#include "engine/content/IFilterInfo.h"

#include <QString>
#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>

class Helper64Thread;
namespace platform {
class HelperProcess;
}

// The client of the helper program that extracts text with handlers this process cannot load
// and lists those handlers. It starts the helper with a new pipe, sends one request at a time
// and waits for the reply with a time-out, all without running an event loop on the caller's
// thread (callers are the GUI thread at start-up and shutdown, and search threads), so no queued
// call is delivered while it waits. The blocking pipe I/O happens on the HELPER64 thread.
//
// A request that times out or finds the pipe broken marks the helper hung; the next CONVERT
// restarts it (once per hang: a helper that cannot be restarted stays down until a search calls
// `restartIfHanged`). A CONVERT reply is trusted only when it names a file directly inside the
// temporary folder, since the caller reads and deletes it. All members may be called from any
// thread; requests are serialised.
class Helper64 {
public:
    struct Settings {
        // The helper program; empty: "helper64.exe" in the program folder.
        QString program;
        // The helper is needed only by a 32-bit process on a 64-bit system, which this never
        // is; tests set this to start it all the same.
        bool startWithoutWow64 = false;
        int requestTimeoutMs = 10000;
        int connectTimeoutMs = 10000;
        int exitWaitMs = 1000;
        int threadStopWaitMs = 100;
    };

    enum State { NotStarted = 0, Connected = 1, Hanged = 2 };

    explicit Helper64(const QString& tempDir);
    Helper64(const QString& tempDir, const Settings& settings);
    ~Helper64();
    Helper64(const Helper64&) = delete;
    Helper64& operator=(const Helper64&) = delete;

    // The path of a new text file in the temporary folder, "TIMEOUT" when the helper gave up on
    // the file, or the empty text when there is no text (or no helper).
    std::wstring convert(const std::wstring& fileName);
    // The handlers the helper serves; empty when it is not connected.
    std::list<IFilterInfo> getIFilters();
    // Restarts a hung helper; true when the client is connected afterwards.
    bool restartIfHanged();

    int state() const { return currentState.load(); }
    // The helper's process id while one was started, else 0.
    qint64 processId() const;

    // Reads a GET_IFILTERS reply: the count, then per filter its CLSID, name, extension count and
    // extensions, one per line. Counts are the leading digits of their line (none: 0) and are
    // bounded by the lines actually present.
    static std::list<IFilterInfo> parseIFilters(const std::wstring& reply);

private:
    void start();
    bool startProcess(const QString& pipeId);
    bool writePipe(const std::wstring& message);
    std::wstring readPipe();
    bool restartLocked();
    void stopThread();
    bool isInTempDir(const QString& path) const;

    QString tempDir;
    Settings settings;
    std::atomic<int> currentState{NotStarted};
    std::unique_ptr<platform::HelperProcess> process; // guarded by requestMutex
    std::unique_ptr<Helper64Thread> thread;           // guarded by requestMutex
    mutable std::mutex requestMutex;
    std::wstring currentFile;   // guarded by requestMutex
    bool restartFailed = false; // guarded by requestMutex
};
