#include "engine/search/FileSearcherWorker.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/common/Logger.h"
#include "platform/Process.h"

#include <utility>

FileSearcherWorker::FileSearcherWorker(Job job, QObject* parent) : QThread(parent), job(std::move(job)) {
    // Released here, taken first in `run`: the job's hand-over to the new thread.
    std::lock_guard<std::mutex> lock(endMutex);
}

FileSearcherWorker::~FileSearcherWorker() {
    // Deleting a running QThread aborts the process; every owner waits first.
    Q_ASSERT(!isRunning());
}

bool FileSearcherWorker::runGuarded(const Job& job, const char* module) {
    try {
        job();
        return true;
    } catch (const FileSearchCancelException& e) {
        Logger::instance()->log(LOG_INFO, module, e.what());
    } catch (const std::exception& e) {
        Logger::instance()->log(LOG_ERROR, module, e.what());
    }
    return false;
}

void FileSearcherWorker::join() {
    wait();
    std::lock_guard<std::mutex> lock(endMutex);
}

void FileSearcherWorker::run() {
    { std::lock_guard<std::mutex> lock(endMutex); }
    const bool com = platform::coInitialize() >= 0;
    if (job)
        runGuarded(job, "FileSearcherWorker");
    if (com)
        platform::coUninitialize();
    std::lock_guard<std::mutex> lock(endMutex);
}
