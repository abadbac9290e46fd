#include "engine/search/ContentSearchWorker.h"

#include "engine/search/FileSearcherWorker.h"
#include "platform/Process.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace {
std::atomic<int> live{0};
// Released after construction, taken before the job runs: orders the hand-over through the
// pool's queue for the thread sanitizer, which cannot see Qt's own locks. One lock for all tasks,
// since a lock inside the task would itself be handed over unordered.
std::mutex handOver;
} // namespace

ContentSearchWorker::ContentSearchWorker(Job job) : job(std::move(job)) {
    setAutoDelete(true);
    live.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(handOver);
}

void ContentSearchWorker::setJob(Job newJob) {
    job = std::move(newJob);
    std::lock_guard<std::mutex> lock(handOver); // as the constructor: ordered before `run`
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
