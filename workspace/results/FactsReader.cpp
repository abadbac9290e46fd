#include "workspace/results/FactsReader.h"

#include <QThread>
#include <algorithm>
#include <vector>

namespace {

// Items per piece handed to a thread: small enough to spread the work, large enough that taking
// the next piece costs nothing.
constexpr std::size_t PieceSize = 4096;

// File-system reads wait on the disk more than on a core: a few threads more than cores help on
// a cold cache, and a warm one is done the faster for them.
int threadCount() {
    return std::clamp(QThread::idealThreadCount(), 2, 8);
}

} // namespace

FactsReader::FactsReader(QObject* parent) : QObject(parent) {}

FactsReader::~FactsReader() {
    cancel();
}

void FactsReader::start(FileSearchResults::Facts newFacts, std::size_t from) {
    cancel();
    facts = std::move(newFacts);
    FileSearchResults::prepareValues(&facts);
    canceled = false;
    const std::size_t end = facts.items.size();
    from = std::min(from, end);
    doneCount = 0;
    const bool reads = !facts.sorting || FileSearchResults::readsFileSystem(facts.column);
    totalCount = reads ? qint64(end - from) : 0; // an order alone has no count to show
    running = true;
    const quint64 job = ++jobs;
    thread = std::thread([this, job, from, end, reads] {
        std::atomic<std::size_t> next{from};
        const auto work = [this, &next, end] {
            for (;;) {
                const std::size_t first = next.fetch_add(PieceSize);
                if (first >= end)
                    return;
                if (!FileSearchResults::readFacts(&facts, first, std::min(end, first + PieceSize), &canceled,
                                                  &doneCount))
                    return;
            }
        };
        if (reads) {
            std::vector<std::thread> helpers;
            const int helpersWanted = end - from > PieceSize ? threadCount() - 1 : 0;
            for (int i = 0; i < helpersWanted; ++i)
                helpers.emplace_back(work);
            work();
            for (std::thread& helper : helpers)
                helper.join();
        }
        if (facts.sorting && !canceled)
            FileSearchResults::orderFacts(&facts, &canceled);
        // Posted to this object: the destructor waits for this thread, and an end posted before
        // it ran is dropped with the object.
        if (!canceled)
            QMetaObject::invokeMethod(
                this, [this, job] { onFinished(job); }, Qt::QueuedConnection);
    });
}

void FactsReader::cancel() {
    canceled = true;
    if (thread.joinable())
        thread.join();
    running = false;
}

void FactsReader::onFinished(quint64 job) {
    if (job != jobs || !running)
        return;
    if (thread.joinable())
        thread.join();
    running = false;
    emit finished();
}

FileSearchResults::Facts FactsReader::take() {
    return std::move(facts);
}
