#include "engine/search/ContentSearchWorker.h"

#include "engine/search/FileSearcherWorker.h"
#include "platform/Process.h"

#include <atomic>
#include <utility>

namespace {
std::atomic<int> live{0};
}

ContentSearchWorker::ContentSearchWorker(Job job) : job(std::move(job)) {
    setAutoDelete(true);
    live.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(handOver);
}

ContentSearchWorker::~ContentSearchWorker() {
    live.fetch_sub(1, std::memory_order_relaxed);
}

void ContentSearchWorker::run() {
    { std::lock_guard<std::mutex> lock(handOver); }
    const bool com = platform::coInitialize() >= 0;
    if (job)
        FileSearcherWorker::runGuarded(job, "FileSearch");
    if (com)
        platform::coUninitialize();
}

int ContentSearchWorker::liveCount() {
    return live.load(std::memory_order_relaxed);
}
