#include "engine/search/MatchesSearch.h"

#include "engine/content/ContentSearcher.h"
#include "engine/search/FileSearcherWorker.h"

MatchesSearch::MatchesSearch(ContentSearcher* contentSearcher, FileSearchRequest* request,
                             const QString& filePath, FileMatches* matches)
    : contentSearcher(contentSearcher), request(request), filePath(filePath), matches(matches),
      id(request->id) {}

MatchesSearch::~MatchesSearch() {
    if (worker)
        worker->join();
}

void MatchesSearch::start() {
    if (worker)
        return;
    // `finished` is the job's last step rather than a handler of the thread's own end, so it
    // follows the preview's writes to the record on the same thread.
    worker = std::make_unique<FileSearcherWorker>([this] {
        FileSearcherWorker::runGuarded([this] { contentSearcher->findAll(*request, filePath, matches); },
                                       "FileSearcherWorker");
        emit finished(id);
    });
    worker->setObjectName(QStringLiteral("FIND_MATCHES"));
    worker->start(QThread::InheritPriority);
}

void MatchesSearch::cancel() {
    // After a cancel the request may be gone: the page lets it go once this has returned.
    if (!worker)
        return;
    request->canceled = true;
    worker->join();
    worker.reset();
}
