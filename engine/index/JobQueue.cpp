#include "engine/index/JobQueue.h"

#include "engine/search/FileSearcherWorker.h"

#include <QThread>

JobQueue::JobQueue(const QString& threadName) : m_threadName(threadName) {}

JobQueue::~JobQueue() {
    stop();
}

void JobQueue::post(Job job) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped)
        return;
    m_jobs.push_back(std::move(job));
    // Started with the first job, so a drive set that never gets one has no thread.
    if (!m_thread) {
        m_thread.reset(QThread::create([this] { run(); }));
        m_thread->setObjectName(m_threadName);
        m_thread->start();
    }
    m_changed.notify_all();
}

void JobQueue::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return (m_jobs.empty() && !m_running) || m_stopped; });
}

void JobQueue::stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_jobs.clear();
        m_cancel = true;
        m_changed.notify_all();
    }
    // No job starts a thread any more: it is this object's alone now.
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
    // Takes over what the thread wrote, through the standard lock the thread sanitizer sees.
    std::lock_guard<std::mutex> lock(m_mutex);
}

void JobQueue::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_jobs.empty() || m_stopped; });
        if (m_stopped)
            return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_running = true;
        lock.unlock();
        FileSearcherWorker::runGuarded([&] { job(m_cancel); }, "NTFSDB");
        lock.lock();
        m_running = false;
        m_changed.notify_all();
    }
}
