#include "workspace/results/FactsReader.h"

#include <QThread>
#include <algorithm>
#include <vector>

namespace {

// Items per piece handed to a thread: small enough to spread the work, large enough that taking
// the next piece costs nothing.
constexpr std::size_t PieceSize = 4096;

// File-system reads wait on the disk as much as on a core: several threads help, but one core
// stays for the window.
int threadCount() {
    return std::clamp(QThread::idealThreadCount() - 1, 1, 8);
}

} // namespace

FactsReader::FactsReader(QObject* parent) : QObject(parent) {
    connect(this, &FactsReader::jobEnded, this, &FactsReader::onFinished, Qt::QueuedConnection);
}

FactsReader::~FactsReader() {
    cancel();
}

void FactsReader::start(ResultFacts newFacts, Taker take) {
    cancel();
    facts = std::move(newFacts);
    canceled = false;
    doneCount = 0;
    totalCount = 0;
    running = true;
    const quint64 job = ++jobs;
    thread = std::thread([this, job, take = std::move(take)] { run(job, take); });
}

void FactsReader::run(quint64 job, const Taker& take) {
    take(&facts);
    const std::size_t from = facts.values.size(); // the values of items read by an earlier job
    facts.prepareValues();
    const std::size_t end = facts.items.size();
    const bool reads = facts.readsFileSystem();
    if (facts.purpose == ResultFacts::Filter || reads) {
        if (reads)
            totalCount = qint64(end - from);
        std::atomic<std::size_t> next{from};
        const auto work = [this, &next, end] {
            for (;;) {
                const std::size_t first = next.fetch_add(PieceSize);
                if (first >= end ||
                    !facts.read(first, std::min(end, first + PieceSize), &canceled, &doneCount))
                    return;
            }
        };
        std::vector<std::thread> helpers;
        const int helpersWanted = reads && end - from > PieceSize ? threadCount() - 1 : 0;
        for (int i = 0; i < helpersWanted; ++i)
            helpers.emplace_back(work);
        work();
        for (std::thread& helper : helpers)
            helper.join();
    }
    if (canceled || !facts.arrange(&canceled))
        return;
    // Queued to this object: the destructor waits for this thread, and an end posted before it
    // ran is dropped with the object. A signal rather than a posted functor: the functor would be
    // made here and run there with only Qt's event queue between, which the thread checker cannot
    // see through.
    emit jobEnded(job, QPrivateSignal());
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

ResultFacts FactsReader::take() {
    return std::move(facts);
}
