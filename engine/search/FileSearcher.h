#pragma once

#include "engine/common/ContentSearchSettings.h"
#include "engine/common/IndexingSettings.h"
#include "engine/content/IFilterInfo.h"
#include "engine/search/FileSearchRequest.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>

class ContentSearcher;
class DirFileSearcher;
class FileMatches;
class FileSearch;
class FileSearchResults;
class FileSearcherWorker;
class Helper64;
class MatchesSearch;
class NTFSFileSearcher;

// The one object through which the rest of the program uses the search engine. It owns the
// engine's services (the index front with `UseIndex`, the directory searcher, the content
// searcher, the helper client), loads the index on the "INIT" thread and changes it on the
// "UPDATE" thread, and runs any number of searches and match previews side by side, keyed by
// request id. Creating it registers the program's built-in text handlers, so that
// `getIFilters` lists them.
//
// Every call is made on the GUI thread and every signal is emitted there; the mutex is never held
// while a signal is emitted. A search emits `findFinished` once when it ends, and never when it
// was cancelled (even when its end was already on its way). A preview emits
// `findMatchesFinished` once, also after `cancelMatches`. Searches created before the index is
// ready wait for it; previews never wait.
//
// `stopAll` (also run by the destructor) stops the index jobs (and the drive work they may wait
// for), every search and every preview and waits for all of them, so that the pages may then
// free their requests, results and records. A cancel or a stop reaches work in progress within
// moments: a walk of a volume looks at the flag between folders, a search waiting for the index
// gives up its wait, and a search's checks not started are taken back from the pool.
class FileSearcher : public QObject {
    Q_OBJECT
public:
    enum Option { UseIndex = 1 };

    FileSearcher(const QString& tempDir, int options, QObject* parent = nullptr);
    ~FileSearcher() override;

    void init(const IndexingSettings& indexingSettings, const ContentSearchSettings& contentSettings);

    // A request whose query the engine cannot evaluate is refused: it finishes at once with no
    // results and its `error` set (logged at ERROR).
    // `request` and `results` belong to the caller and must live until `findFinished` for the
    // request's id or until `cancel` has returned.
    void find(FileSearchRequest* request, FileSearchResults* results);
    // Stops the search and returns when nothing of it runs any more; no `findFinished` follows.
    void cancel(const FileSearchRequest* request);
    // Candidates examined and candidates found; left untouched when no search has that id.
    void progress(const FileSearchRequest* request, int* processed, int* total);
    bool isSearching();
    bool isIndexing() const;

    // `request` and `matches` must live until `findMatchesFinished` for the request's id, or until
    // `cancelMatches` for it has returned.
    void findMatches(FileSearchRequest* request, const QString& filePath, FileMatches* matches);
    // Stops the preview and waits for it; its `findMatchesFinished` still comes.
    void cancelMatches(const FileSearchRequest* request);

    // Index jobs; only with `UseIndex` and while `isIndexing` is false (otherwise ignored).
    void updateIndexing(const IndexingSettings& settings);
    void rebuildIndex();

    void setContentSettings(const ContentSearchSettings& settings);
    IndexingSettings indexingSettings() const;
    // Indexed objects per drive (mount point); nothing without the index.
    void objectCounts(std::map<QString, int>& counts);
    std::list<IFilterInfo> getIFilters() const;
    std::list<IFilterInfo> getIFilters64() const;
    int options() const { return optionBits; }

    void stopAll();

signals:
    void initFinished();
    void findFinished(FileSearchRequest::Id requestId);
    void findMatchesFinished(FileSearchRequest::Id requestId);
    void updateStarted();
    void updateFinished();

private slots:
    void onInitFinished();
    void onFindFinished(FileSearchRequest::Id requestId);
    void onFindMatchesFinished(FileSearchRequest::Id requestId);
    void onUpdateIndexingFinished();

private:
    void setReady();
    void startUpdateJob(std::function<void()> job);
    static void stopWorker(std::unique_ptr<FileSearcherWorker>& worker, std::atomic<bool>& cancel);

    int state = 0;
    const int optionBits;
    std::atomic<bool> cancelInit{false};
    std::atomic<bool> cancelUpdate{false};
    // Declared so that each service is destroyed before what it uses.
    std::unique_ptr<Helper64> helper;
    std::unique_ptr<NTFSFileSearcher> ntfsSearcher;
    std::unique_ptr<DirFileSearcher> dirSearcher;
    std::unique_ptr<ContentSearcher> contentSearcher;
    std::unique_ptr<FileSearcherWorker> initWorker;
    std::unique_ptr<FileSearcherWorker> updateWorker;
    std::map<FileSearchRequest::Id, std::unique_ptr<FileSearch>> searches; // guarded by mutex
    std::map<FileSearchRequest::Id, std::unique_ptr<MatchesSearch>> matchesSearches;
    std::mutex mutex;
};
