#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

// Runs posted jobs one at a time, in the order posted, on a thread of its own (named when it
// starts). The drive set hands it the work that mount reports and journal failures bring, so
// that the thread posting it (the GUI thread) never waits for a drive being read.
//
// Each job gets a cancel flag, set by `stop`; `stop` drops the jobs not started yet and waits for
// the one running, which should end soon after its flag is set.
class JobQueue {
public:
    using Job = std::function<void(const std::atomic<bool>& cancel)>;

    explicit JobQueue(const QString& threadName);
    // Stops the queue.
    ~JobQueue();
    JobQueue(const JobQueue&) = delete;
    JobQueue& operator=(const JobQueue&) = delete;

    // Any thread; ignored once the queue is stopped.
    void post(Job job);
    // Waits until no job is queued or running (for tests, and for callers that need the effect).
    void waitUntilIdle();
    void stop();

private:
    void run();

    const QString m_threadName;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs; // guarded by m_mutex
    bool m_running = false; // guarded by m_mutex; a job runs
    bool m_stopped = false; // guarded by m_mutex
    std::atomic<bool> m_cancel{false};
    std::unique_ptr<QThread> m_thread; // guarded by m_mutex until stopped
};
