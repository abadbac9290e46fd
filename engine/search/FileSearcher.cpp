/*
 * Runs the program's searches, their content previews and the jobs that build or update the file
 * index, on worker threads. Each search is a FileSearch kept under its request id in a map guarded
 * by `mutex`, and it starts only once `state` is 1; setReady sets it, at once when there is no
 * index or when the index's init thread ends. A finished search reports through a queued
 * connection, and its handler takes it out of the map, destroys it and emits findFinished. Only
 * one index job runs at a time. stopAll, also run by the destructor, cancels and waits for every
 * worker before the searchers they use are destroyed.
 */
#include "engine/search/FileSearcher.h"

#include "engine/common/Logger.h"
#include "engine/content/ContentSearcher.h"
#include "engine/content/Helper64.h"
#include "engine/content/IFilterRegistry.h"
#include "engine/index/NTFSFileSearcher.h"
#include "engine/search/DirFileSearcher.h"
#include "engine/search/FileSearch.h"
#include "engine/search/FileSearcherWorker.h"
#include "engine/search/MatchesSearch.h"
#include "platform/IFilter.h"

#include <utility>
#include <vector>

namespace {
// Module name passed with every log line written here.
const char* const kModule = "FileSearcher";
}

FileSearcher::FileSearcher(const QString& tempDir, int options, QObject* parent)
    : QObject(parent), optionBits(options) {
    // Receivers that connect by signature (and QSignalSpy) look the argument type up by name.
    qRegisterMetaType<FileSearchRequest::Id>("FileSearchRequest::Id");
    // The program's own handlers (plain text, Office Open XML, OpenDocument) are installed
    // handlers like any other: registered before the settings ask for the installed ones.
    // Registering is idempotent and writes nothing when they are in place.
    if (!platform::registerBuiltInIFilters())
        Logger::instance()->log(LOG_WARNING, kModule, "Failed to register the built-in text handlers");
    dirSearcher = std::make_unique<DirFileSearcher>();
    helper = std::make_unique<Helper64>(tempDir);
    // The content searcher is handed the helper's pointer, so `helper` must be made first and must
    // outlive it.
    contentSearcher = std::make_unique<ContentSearcher>(helper.get(), tempDir);
    // Without UseIndex `ntfsSearcher` stays null: init makes the searcher ready at once, and
    // startUpdateJob refuses every index change.
    if (optionBits & UseIndex) {
        ntfsSearcher = std::make_unique<NTFSFileSearcher>();
        connect(ntfsSearcher.get(), &NTFSFileSearcher::updateStarted, this, &FileSearcher::updateStarted);
        connect(ntfsSearcher.get(), &NTFSFileSearcher::updateFinished, this, &FileSearcher::updateFinished);
    }
}

FileSearcher::~FileSearcher() {
    stopAll();
}

void FileSearcher::init(const IndexingSettings& indexingSettings,
                        const ContentSearchSettings& contentSettings) {
    contentSearcher->setSettings(contentSettings);
    // With no index there is nothing to wait for, so searches queued before this call start now.
    if (!ntfsSearcher) {
        setReady();
        emit initFinished();
        return;
    }
    // A second init while the first still runs does nothing more; the content settings of the
    // later call have already been applied above.
    if (initWorker)
        return;
    // Cleared because stopWorker may have left it set by an earlier job.
    cancelInit = false;
    NTFSFileSearcher* index = ntfsSearcher.get();
    initWorker = std::make_unique<FileSearcherWorker>(
        [this, index, indexingSettings] { index->init(&cancelInit, indexingSettings); });
    initWorker->setObjectName(QStringLiteral("INIT"));
    // Queued, so onInitFinished runs on this object's thread after the worker's run has returned.
    connect(initWorker.get(), &QThread::finished, this, &FileSearcher::onInitFinished, Qt::QueuedConnection);
    initWorker->start(QThread::InheritPriority);
}

void FileSearcher::setReady() {
    state = 1;
    // An update job created before the searcher was ready was left unstarted; the isFinished check
    // keeps a thread that has already ended from being started again.
    if (updateWorker && !updateWorker->isRunning() && !updateWorker->isFinished())
        updateWorker->start(QThread::InheritPriority);
    std::lock_guard<std::mutex> lock(mutex);
    // Starts the searches that find queued while `state` was not yet 1.
    for (auto& entry : searches)
        entry.second->start();
}

void FileSearcher::find(FileSearchRequest* request, FileSearchResults* results) {
    // Declared outside the lock so the old search is cancelled, and waited for, only after the
    // mutex is released.
    std::unique_ptr<FileSearch> replaced;
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::unique_ptr<FileSearch>& slot = searches[request->id];
        // Ids are unique; a caller that reuses one gets the old search stopped, not leaked.
        replaced = std::move(slot);
        slot = std::make_unique<FileSearch>(ntfsSearcher.get(), dirSearcher.get(), contentSearcher.get(),
                                            helper.get(), request, results);
        connect(slot.get(), &FileSearch::finished, this, &FileSearcher::onFindFinished, Qt::QueuedConnection);
        // Before the searcher is ready the new search waits in the map for setReady.
        if (state == 1)
            slot->start();
    }
    if (replaced) {
        disconnect(replaced.get(), nullptr, this, nullptr);
        replaced->cancel();
    }
}

void FileSearcher::cancel(const FileSearchRequest* request) {
    std::unique_ptr<FileSearch> search;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = searches.find(request->id);
        // An unknown or already finished id is ignored.
        if (it == searches.end())
            return;
        search = std::move(it->second);
        searches.erase(it);
    }
    // Out of the map first, so that a `finished` already queued finds nothing and stays silent.
    disconnect(search.get(), nullptr, this, nullptr);
    search->cancel();
}

void FileSearcher::progress(const FileSearchRequest* request, int* processed, int* total) {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = searches.find(request->id);
    // For an unknown id, `processed` and `total` are left untouched.
    if (it != searches.end())
        it->second->progress(processed, total);
}

bool FileSearcher::isSearching() {
    std::lock_guard<std::mutex> lock(mutex);
    return !searches.empty();
}

bool FileSearcher::isIndexing() const {
    // The worker objects are reset only by the finish handlers or stopWorker, so a thread that has
    // ended but has not been handled yet still counts as indexing.
    return initWorker || updateWorker;
}

void FileSearcher::findMatches(FileSearchRequest* request, const QString& filePath, FileMatches* matches) {
    std::unique_ptr<MatchesSearch>& slot = matchesSearches[request->id];
    // A preview for the same id is disconnected and cancelled before its slot is reassigned, which
    // destroys it, so only the newest preview reports.
    if (slot) {
        disconnect(slot.get(), nullptr, this, nullptr);
        slot->cancel();
    }
    slot = std::make_unique<MatchesSearch>(contentSearcher.get(), request, filePath, matches);
    connect(slot.get(), &MatchesSearch::finished, this, &FileSearcher::onFindMatchesFinished,
            Qt::QueuedConnection);
    slot->start();
}

void FileSearcher::cancelMatches(const FileSearchRequest* request) {
    // The entry stays in the map; it is erased only when its finished signal is handled, or by
    // stopAll.
    auto it = matchesSearches.find(request->id);
    if (it != matchesSearches.end())
        it->second->cancel();
}

void FileSearcher::updateIndexing(const IndexingSettings& settings) {
    NTFSFileSearcher* index = ntfsSearcher.get();
    startUpdateJob([this, index, settings] { index->updateIndexing(&cancelUpdate, settings); });
}

void FileSearcher::rebuildIndex() {
    NTFSFileSearcher* index = ntfsSearcher.get();
    startUpdateJob([this, index] { index->rebuildIndex(&cancelUpdate); });
}

void FileSearcher::startUpdateJob(std::function<void()> job) {
    // Any running init or update blocks a new job; for example, rebuildIndex during init only logs
    // a warning.
    if (!ntfsSearcher || isIndexing()) {
        Logger::instance()->log(LOG_WARNING, kModule, "Index change refused: no index, or an index job runs");
        return;
    }
    // Emitted even when the start is deferred until the searcher becomes ready.
    emit updateStarted();
    cancelUpdate = false;
    updateWorker = std::make_unique<FileSearcherWorker>(std::move(job));
    updateWorker->setObjectName(QStringLiteral("UPDATE"));
    connect(updateWorker.get(), &QThread::finished, this, &FileSearcher::onUpdateIndexingFinished,
            Qt::QueuedConnection);
    if (state == 1)
        updateWorker->start(QThread::InheritPriority);
}

void FileSearcher::setContentSettings(const ContentSearchSettings& settings) {
    contentSearcher->setSettings(settings);
}

IndexingSettings FileSearcher::indexingSettings() const {
    if (ntfsSearcher)
        return ntfsSearcher->indexingSettings();
    return IndexingSettings();
}

void FileSearcher::objectCounts(std::map<QString, int>& counts) {
    if (ntfsSearcher)
        ntfsSearcher->objectCounts(counts);
}

std::list<IFilterInfo> FileSearcher::getIFilters() const {
    return getInstalledIFilters();
}

std::list<IFilterInfo> FileSearcher::getIFilters64() const {
    return helper->getIFilters();
}

void FileSearcher::onInitFinished() {
    // Ready first, so waiting searches and a deferred update start before the ending init thread
    // is joined.
    setReady();
    if (initWorker) {
        initWorker->join();
        initWorker.reset();
    }
    emit initFinished();
}

void FileSearcher::onFindFinished(FileSearchRequest::Id requestId) {
    std::unique_ptr<FileSearch> search;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = searches.find(requestId);
        if (it == searches.end())
            return; // cancelled after its end was queued: it reports nothing
        search = std::move(it->second);
        searches.erase(it);
    }
    search.reset(); // waits for its "FIND" thread, which is just ending
    emit findFinished(requestId);
}

void FileSearcher::onFindMatchesFinished(FileSearchRequest::Id requestId) {
    auto it = matchesSearches.find(requestId);
    if (it == matchesSearches.end())
        return;
    std::unique_ptr<MatchesSearch> preview = std::move(it->second);
    matchesSearches.erase(it);
    // Destroyed before the signal is emitted, so receivers see the preview already gone.
    preview.reset();
    emit findMatchesFinished(requestId);
}

void FileSearcher::onUpdateIndexingFinished() {
    if (updateWorker) {
        updateWorker->join();
        updateWorker.reset();
    }
    emit updateFinished();
}

void FileSearcher::stopWorker(std::unique_ptr<FileSearcherWorker>& worker, std::atomic<bool>& cancel) {
    if (!worker)
        return;
    // Set before joining, so the running job sees it and returns.
    cancel = true;
    // Disconnected so the handler for its finished signal is no longer connected once the worker
    // is joined and destroyed.
    worker->disconnect();
    worker->join();
    worker.reset();
}

void FileSearcher::stopAll() {
    // A job of the index waits for the drive set's queued work (a drive being read): that work
    // is told to stop first.
    if (ntfsSearcher && (initWorker || updateWorker))
        ntfsSearcher->stopQueuedWork();
    stopWorker(initWorker, cancelInit);
    stopWorker(updateWorker, cancelUpdate);

    std::map<FileSearchRequest::Id, std::unique_ptr<FileSearch>> stopped;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Swapping empties the map under the lock, so a finish handler that runs later finds
        // nothing, while the waiting happens without the mutex held.
        stopped.swap(searches);
    }
    // Every search is told to stop before the first is waited for, so they wind down together.
    for (auto& entry : stopped) {
        disconnect(entry.second.get(), nullptr, this, nullptr);
        entry.second->requestCancel();
    }
    for (auto& entry : stopped)
        entry.second->cancel();
    stopped.clear();

    // Previews stop the same way: every one is asked to stop first, then each is waited for.
    for (auto& entry : matchesSearches) {
        disconnect(entry.second.get(), nullptr, this, nullptr);
        entry.second->requestCancel();
    }
    for (auto& entry : matchesSearches)
        entry.second->cancel();
    matchesSearches.clear();
}
