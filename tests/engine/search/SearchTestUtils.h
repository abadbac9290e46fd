#pragma once

// Fixtures shared by the tests of the search run, the match preview and the engine front: a
// temporary tree, an IFilter handler for ".blk" files that holds its caller until the test opens
// a gate or the watched request is cancelled, and event-loop waits.

#include "engine/content/IFilterInfo.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "platform/IFilter.h"
#include "platform/Registry.h"
#include "tests/helpers/WaitUntil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <ostream>
#include <vector>

// Runs the event loop until `done` holds or `timeoutMs` passed; the answer of `done` at the end.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = kPatienceMs) {
    return waitUntil(done, timeoutMs);
}

// Runs the event loop for `ms` milliseconds, delivering whatever was queued.
inline void drainEvents(int ms = 100) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// The gate of the ".blk" handler. A conversion enters (counted), then waits until the gate is
// open or the cancel flag watched for its folder is set, and gives the text "blocked alpha".
struct BlockGate {
    static std::atomic<bool>& open() {
        static std::atomic<bool> value{false};
        return value;
    }
    static std::atomic<int>& entered() {
        static std::atomic<int> value{0};
        return value;
    }
    static std::mutex& watchMutex() {
        static std::mutex value;
        return value;
    }
    using Watch = std::pair<QString, const std::atomic<bool>*>;
    static std::vector<Watch>& watched() {
        static std::vector<Watch> value; // guarded by watchMutex()
        return value;
    }
    // Files below `folder` are released when `request` is cancelled.
    static void watch(const QString& folder, const FileSearchRequest& request) {
        std::lock_guard<std::mutex> lock(watchMutex());
        watched().emplace_back(folder + QLatin1Char('/'), &request.canceled);
    }
    static void reset() {
        std::lock_guard<std::mutex> lock(watchMutex());
        watched().clear();
        open() = false;
        entered() = 0;
    }
    static bool released(const QString& path) {
        if (open())
            return true;
        std::lock_guard<std::mutex> lock(watchMutex());
        for (const Watch& watch : watched())
            if (path.startsWith(watch.first) && watch.second->load())
                return true;
        return false;
    }
};

class BlockingFilter : public platform::IFilter {
public:
    using ULONG = platform::ULONG;
    using WCHAR = platform::WCHAR;

    HRESULT load(const QString& fileName) override {
        path = fileName;
        return S_OK;
    }
    HRESULT Init(ULONG, ULONG, const void*, ULONG*) override { return S_OK; }
    HRESULT GetChunk(platform::STAT_CHUNK* chunk) override {
        if (given)
            return platform::FILTER_E_END_OF_CHUNKS;
        given = true;
        ++BlockGate::entered();
        while (!BlockGate::released(path))
            QThread::msleep(1);
        chunk->flags = platform::CHUNK_TEXT;
        chunk->breakType = platform::CHUNK_EOP;
        return S_OK;
    }
    HRESULT GetText(ULONG* count, WCHAR* buffer) override {
        if (read)
            return platform::FILTER_E_NO_MORE_TEXT;
        read = true;
        const std::u16string text = u"blocked alpha";
        std::copy(text.begin(), text.end(), buffer);
        *count = ULONG(text.size());
        return platform::FILTER_S_LAST_TEXT;
    }

private:
    QString path;
    bool given = false;
    bool read = false;
};

const QString kBlockingClsid = QStringLiteral("{b10c}");

// Registers the ".blk" handler in a registry under `registryRoot`; the content settings must
// list it (`blockingFilterInfo`).
inline void registerBlockingFilter(const QString& registryRoot) {
    using namespace platform;
    BlockGate::reset();
    setRegistryRoot(registryRoot);
    registerIFilter({"blk"}, "{b10d}", kBlockingClsid, QString(), "test:blocking");
    registerIFilterServer("test:blocking", [] { return new BlockingFilter; });
}

inline void unregisterBlockingFilter() {
    BlockGate::open() = true;
    platform::unregisterIFilterServer("test:blocking");
}

inline IFilterInfo blockingFilterInfo() {
    return IFilterInfo{kBlockingClsid, QStringLiteral("Blocking"), {QStringLiteral("blk")}};
}

// A folder tree in a temporary folder.
class TestTree {
public:
    TestTree() : root(dir.path()) {}
    QString path(const QString& relative) const { return root + QLatin1Char('/') + relative; }
    // Writes a file (its folders made as needed); a valid `modified` sets its modification time.
    QString write(const QString& relative, const QByteArray& content, const QDateTime& modified = {}) const {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(content);
        file.flush(); // a later flush would stamp the time again
        if (modified.isValid())
            file.setFileTime(modified, QFileDevice::FileModificationTime);
        return full;
    }
    void mkdir(const QString& relative) const { QDir().mkpath(path(relative)); }

    // The rows of `results` as "D rel" and "F rel" below the tree (other paths in full), sorted.
    QStringList rows(const FileSearchResults& results) const {
        QStringList out;
        for (int i = 0; i < results.count(); ++i) {
            QString full = results.fullPath(i);
            if (full.startsWith(root + QLatin1Char('/')))
                full = full.mid(root.size() + 1);
            out << (results.isDir(i) ? QStringLiteral("D ") : QStringLiteral("F ")) + full;
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    QTemporaryDir dir;
    const QString root;
};

// A request over `folders`.
inline void setRequest(FileSearchRequest& request, const QStringList& folders, const QString& name,
                       const QString& text = QString()) {
    request.includePath = folders;
    request.includeName = name;
    request.includeText = text;
}
