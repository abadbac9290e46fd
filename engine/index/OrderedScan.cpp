#include "engine/index/OrderedScan.h"

#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The scan helpers' own pool: the global pool runs content checks, which must not hold a name
// scan up, nor it them.
QThreadPool& helperPool() {
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        return made;
    }();
    return *pool;
}

// Released after a task is made and taken before it runs: orders the hand-over through the
// pool's queue for the thread sanitizer, which cannot see Qt's own locks.
std::mutex& handOver() {
    static std::mutex mutex;
    return mutex;
}

class Run {
public:
    Run(std::size_t ranges, const OrderedScan::Scan& scan, const OrderedScan::Commit& commit)
        : m_scan(scan), m_commit(commit), m_done(ranges, 0) {}

    void work(int worker) {
        for (;;) {
            if (m_stop.load(std::memory_order_relaxed))
                return;
            const std::size_t range = m_next.fetch_add(1);
            if (range >= m_done.size())
                return;
            try {
                if (!m_scan(range, worker)) {
                    m_stop.store(true);
                    return;
                }
                std::lock_guard<std::mutex> lock(m_commitMutex);
                m_done[range] = 1;
                while (m_committed < m_done.size() && m_done[m_committed] && !m_stop.load()) {
                    m_commit(m_committed);
                    ++m_committed;
                }
            } catch (...) {
                std::lock_guard<std::mutex> lock(m_commitMutex);
                if (!m_error)
                    m_error = std::current_exception();
                m_stop.store(true);
                return;
            }
        }
    }

    bool finish() {
        if (m_error)
            std::rethrow_exception(m_error);
        return m_committed == m_done.size();
    }

private:
    const OrderedScan::Scan& m_scan;
    const OrderedScan::Commit& m_commit;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_stop{false};
    std::mutex m_commitMutex;
    std::vector<char> m_done;    // guarded by m_commitMutex
    std::size_t m_committed = 0; // guarded by m_commitMutex
    std::exception_ptr m_error;  // guarded by m_commitMutex
};

} // namespace

int OrderedScan::maxThreads() {
    return std::max(1, QThread::idealThreadCount());
}

bool OrderedScan::run(std::size_t ranges, const Scan& scan, const Commit& commit, int threads) {
    Run run(ranges, scan, commit);
    const int helpers = int(std::min<std::size_t>(ranges, std::size_t(std::max(1, threads)))) - 1;
    // What a helper shares with this call. A helper that gets a pool thread only after the run
    // is over (the pool busy with other scans) finds it closed and leaves without touching it.
    struct Shared {
        std::mutex mutex;
        std::condition_variable idle;
        Run* run = nullptr; // guarded by mutex; null once closed
        int active = 0;     // guarded by mutex
    };
    auto shared = std::make_shared<Shared>();
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->run = &run;
    }
    for (int worker = 1; worker <= helpers; ++worker) {
        QRunnable* task = QRunnable::create([shared, worker] {
            { std::lock_guard<std::mutex> lock(handOver()); }
            Run* open;
            {
                std::lock_guard<std::mutex> lock(shared->mutex);
                open = shared->run;
                if (!open)
                    return;
                ++shared->active;
            }
            open->work(worker);
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (--shared->active == 0)
                shared->idle.notify_all();
        });
        { std::lock_guard<std::mutex> lock(handOver()); }
        helperPool().start(task);
    }
    run.work(0);
    {
        std::unique_lock<std::mutex> lock(shared->mutex);
        shared->idle.wait(lock, [&] { return shared->active == 0; });
        shared->run = nullptr;
    }
    return run.finish();
}
