#pragma once

#include <QThread>
#include <functional>
#include <mutex>

// A named engine thread that runs one job: the index load ("INIT"), an index change ("UPDATE"),
// a search ("FIND") or a match preview ("FIND_MATCHES"). No exception leaves the job: a cancel is
// logged as information and any other error as an error, and the thread ends normally, so its
// `finished` signal always fires.
//
// The object belongs to the thread that created it; it may be deleted only after its thread has
// ended (`join`).
//
// Deliberately without Q_OBJECT: Qt emits `finished` after `run` has returned and looks up the
// sender's meta-object then; with a generated (instrumented) one, that read would follow the last
// hand-over the thread sanitizer sees and show as a race with the owner's delete after `join`.
class FileSearcherWorker : public QThread {
public:
    using Job = std::function<void()>;

    explicit FileSearcherWorker(Job job, QObject* parent = nullptr);
    ~FileSearcherWorker() override;

    // Runs `job` on the calling thread with the workers' error handling: a
    // FileSearchCancelException is logged at level INFO, any other standard exception at level
    // ERROR, both under `module`. Returns false when the job ended by an exception.
    static bool runGuarded(const Job& job, const char* module);

    // Waits until the thread has ended (at once when it never started). Unlike a bare `wait`,
    // it also takes over the job's writes through a standard lock, which the thread sanitizer
    // sees (it cannot see Qt's own).
    void join();

protected:
    void run() override;

private:
    Job job;
    // Taken around the start and the end of the job and after the wait, so that the hand-overs
    // to and from the thread are ordered by a lock the thread sanitizer sees.
    std::mutex endMutex;
};
