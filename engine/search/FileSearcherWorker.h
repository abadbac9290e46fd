#pragma once

#include <QThread>
#include <functional>

// A named engine thread that runs one job: the index load ("INIT"), an index change ("UPDATE"),
// a search ("FIND") or a match preview ("FIND_MATCHES"). No exception leaves the job: a cancel is
// logged as information and any other error as an error, and the thread ends normally, so its
// `finished` signal always fires.
//
// The object belongs to the thread that created it; it may be deleted only after its thread has
// ended (`wait`).
class FileSearcherWorker : public QThread {
    Q_OBJECT
public:
    using Job = std::function<void()>;

    explicit FileSearcherWorker(Job job, QObject* parent = nullptr);
    ~FileSearcherWorker() override;

    // Runs `job` on the calling thread with the workers' error handling: a
    // FileSearchCancelException is logged at level INFO, any other standard exception at level
    // ERROR, both under `module`. Returns false when the job ended by an exception.
    static bool runGuarded(const Job& job, const char* module);

protected:
    void run() override;

private:
    Job job;
};
