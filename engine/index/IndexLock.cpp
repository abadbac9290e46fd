/*
 * Builds the writer-first read-write lock from one mutex and two condition variables. A writer
 * counts itself as waiting before it blocks, which holds back every reader arriving after it.
 * Readers enter only while no writer holds or waits, and a writer enters once no writer or reader
 * remains.
 */
#include "engine/index/IndexLock.h"

#include <chrono>

void IndexLock::lock() {
    std::unique_lock<std::mutex> guard(m_mutex);
    // Counted before the wait so readers arriving from now on stay out while this writer waits.
    m_waitingWriters.fetch_add(1, std::memory_order_relaxed);
    m_writerMayEnter.wait(guard, [this] { return !m_writer && m_readers == 0; });
    m_waitingWriters.fetch_sub(1, std::memory_order_relaxed);
    m_writer = true;
}

void IndexLock::unlock() {
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_writer = false;
    }
    // Both are woken because either another queued writer or the held-back readers may enter next.
    m_writerMayEnter.notify_one();
    m_readersMayEnter.notify_all();
}

void IndexLock::lock_shared() {
    std::unique_lock<std::mutex> guard(m_mutex);
    m_readersMayEnter.wait(guard, [this] { return !m_writer && m_waitingWriters.load() == 0; });
    ++m_readers;
}

bool IndexLock::lock_shared(const std::atomic<bool>& canceled) {
    std::unique_lock<std::mutex> guard(m_mutex);
    const auto mayEnter = [this] { return !m_writer && m_waitingWriters.load() == 0; };
    while (!mayEnter()) {
        if (canceled.load(std::memory_order_relaxed))
            return false;
        // A timed wait, so the cancel flag is seen within about 5 ms even without a notify.
        m_readersMayEnter.wait_for(guard, std::chrono::milliseconds(5));
    }
    ++m_readers;
    return true;
}

void IndexLock::unlock_shared() {
    bool last;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        last = --m_readers == 0;
    }
    // Only the last reader's exit can let a writer in.
    if (last)
        m_writerMayEnter.notify_one();
}
