#pragma once

#include "engine/common/IndexingSettings.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <atomic>
#include <map>
#include <memory>

class FileSearchRequest;
class FileSearchResults;
class NTFSDB;

// The engine's handle on the index: owns the drive set, forwards each call unchanged and relays
// its two signals. Create it on the GUI thread (the drive set watches the mount table there);
// changes made on a worker thread reach its signals queued, in order, on the GUI thread.
// Destroying it saves every drive; the caller must first wait for the workers that call `init`,
// `updateIndexing` or `rebuildIndex`.
class NTFSFileSearcher : public QObject {
    Q_OBJECT
public:
    explicit NTFSFileSearcher(QObject* parent = nullptr);
    ~NTFSFileSearcher() override;

    // Any thread; raises FileSearchCancelException when the request is cancelled. `indexedDrives`,
    // when given, receives the mount points of the drives the index served.
    void search(FileSearchRequest* request, FileSearchResults* results,
                QSet<QString>* indexedDrives = nullptr);
    // Per indexed drive (by mount point): its folders plus its files.
    void objectCounts(std::map<QString, int>& counts);
    IndexingSettings indexingSettings() const;
    void init(const std::atomic<bool>* cancel, const IndexingSettings& settings);
    void rebuildIndex(const std::atomic<bool>* cancel);
    void updateIndexing(const std::atomic<bool>* cancel, const IndexingSettings& settings);
    // Stops the drive set's queued work for good (mount reports, drives read again).
    void stopQueuedWork();

signals:
    void updateStarted();
    void updateFinished();

private:
    std::unique_ptr<NTFSDB> m_db;
};
