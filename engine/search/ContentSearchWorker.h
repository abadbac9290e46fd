#pragma once

#include <QRunnable>
#include <functional>

// A task of the process-wide thread pool that runs one job (one candidate check of a content
// search). The pool deletes it after it ran. No exception leaves it: a cancel is logged as
// information and any other error as an error, under the module "FileSearch".
//
// `liveCount` is the number of tasks created and not yet deleted, queued or running, across all
// searches: what the pool holds on behalf of content searches.
class ContentSearchWorker : public QRunnable {
public:
    using Job = std::function<void()>;

    explicit ContentSearchWorker(Job job = Job());
    ~ContentSearchWorker() override;

    // Sets the job of a task made before it (a job that needs to know its own task); only before
    // the task is started.
    void setJob(Job newJob);

    void run() override;

    static int liveCount();

private:
    Job job;
};
