#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

// The read-write lock of the drive set and of each drive: any number of readers (searches) or
// one writer (a batch of journal records, a change of the drive set, a save).
//
// A waiting writer goes before readers that come after it, so searches run back to back cannot
// keep a journal batch or a drive change out for good; a reader that holds the lock for long
// (a scan of a whole drive) checks `writerWaiting` now and then and lets the writer in by
// unlocking and locking again. A reader may also wait on the condition that a cancel flag stays
// clear, so a cancelled search does not wait behind a long change.
//
// Not recursive: a thread that holds it must not lock it again, also not for reading (a writer
// waiting in between would make that wait for ever). Built on the standard mutex and condition
// variables, which the thread sanitizer sees.
class IndexLock {
public:
    IndexLock() = default;
    IndexLock(const IndexLock&) = delete;
    IndexLock& operator=(const IndexLock&) = delete;

    void lock();
    void unlock();
    void lock_shared();
    void unlock_shared();
    // Waits for shared ownership unless `canceled` is or becomes true first (it is looked at a
    // few times per 10 ms); false then, without ownership.
    bool lock_shared(const std::atomic<bool>& canceled);

    // A writer waits: a long reader should let it in.
    bool writerWaiting() const { return m_waitingWriters.load(std::memory_order_relaxed) != 0; }

private:
    std::mutex m_mutex;
    std::condition_variable m_readersMayEnter;
    std::condition_variable m_writerMayEnter;
    int m_readers = 0;     // guarded by m_mutex
    bool m_writer = false; // guarded by m_mutex
    // Written under m_mutex; read without it as a hint for readers.
    std::atomic<int> m_waitingWriters{0};
};
