#pragma once

#include "engine/search/ResultFacts.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

// Works out on threads of its own what a sort or a category filter of a large result needs
// (ResultFacts): takes the items from the results store in pieces, reads their file-system facts
// (sort keys of the size and time columns, execute bits), orders or picks them. So the GUI thread
// waits neither for the disk nor for a long sort. One job at a time: a new job or `cancel` stops
// the one running and waits for it. `finished` comes on the thread that owns this object once the
// facts are ready; `take` then hands them over. The facts point into a results store: the owner
// cancels before that store goes.
class FactsReader : public QObject {
    Q_OBJECT
public:
    using Taker = std::function<void(ResultFacts* facts)>;

    explicit FactsReader(QObject* parent = nullptr);
    ~FactsReader() override;

    // Runs `take` on the job's thread with `facts` (which may hold items read before: only those
    // added are read), then reads and arranges.
    void start(ResultFacts facts, Taker take);
    // Stops the job and waits for its threads; no `finished` follows.
    void cancel();
    bool isRunning() const { return running; }
    // Items read so far and in all, for a progress display; 0 in all while the items are being
    // taken, and for a job that reads no file.
    qint64 done() const { return doneCount.load(std::memory_order_relaxed); }
    qint64 total() const { return totalCount.load(std::memory_order_relaxed); }
    // The facts of the finished job.
    ResultFacts take();

signals:
    void finished();
    // From the job's thread, at its end.
    void jobEnded(quint64 job, QPrivateSignal);

private:
    void run(quint64 job, const Taker& take);
    void onFinished(quint64 job);

    ResultFacts facts;
    std::thread thread;
    std::atomic<bool> canceled{false};
    std::atomic<qint64> doneCount{0};
    std::atomic<qint64> totalCount{0};
    quint64 jobs = 0; // the number of the job running; a late end of an older one is ignored
    bool running = false;
};
