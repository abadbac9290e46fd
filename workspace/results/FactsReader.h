#pragma once

#include "engine/search/FileSearchResults.h"

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

// Reads the file-system facts of result items (sort keys of the size and time columns, execute
// bits for a category) on threads of its own, and works out the order of items to be sorted, so
// that the GUI thread never waits for the disk or a long sort.
// One job at a time: a new job or `cancel` stops the one running and waits for it. `finished`
// comes on the thread that owns this object once every fact is read; `take` then hands the facts
// back. The facts point into a results store: the owner cancels before that store goes.
class FactsReader : public QObject {
    Q_OBJECT
public:
    explicit FactsReader(QObject* parent = nullptr);
    ~FactsReader() override;

    // Reads the values of facts.items from `from` on (those before it are read already) where the
    // facts need the file system, then orders them when they are for a sort.
    void start(FileSearchResults::Facts facts, std::size_t from = 0);
    // Stops the job and waits for its threads; no `finished` follows.
    void cancel();
    bool isRunning() const { return running; }
    // Items read so far and in all, for a progress display.
    qint64 done() const { return doneCount.load(std::memory_order_relaxed); }
    qint64 total() const { return totalCount; }
    // The facts of the finished job.
    FileSearchResults::Facts take();

signals:
    void finished();

private:
    void onFinished(quint64 job);

    FileSearchResults::Facts facts;
    std::thread thread;
    std::atomic<bool> canceled{false};
    std::atomic<qint64> doneCount{0};
    qint64 totalCount = 0;
    quint64 jobs = 0; // the number of the job running; a late end of an older one is ignored
    bool running = false;
};
