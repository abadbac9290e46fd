/*
 * Forwards every search, count, settings and indexing call unchanged to the owned NTFSDB, and
 * re-emits the database's update signals as this object's own. Callers see only this wrapper,
 * while the database does the work and keeps all the state.
 */
#include "engine/index/NTFSFileSearcher.h"

#include "engine/index/NTFSDB.h"

NTFSFileSearcher::NTFSFileSearcher(QObject* parent) : QObject(parent), m_db(std::make_unique<NTFSDB>()) {
    // Signal-to-signal connections: each updateStarted or updateFinished of the database is
    // emitted again from this object, with no slot in between.
    connect(m_db.get(), &NTFSDB::updateStarted, this, &NTFSFileSearcher::updateStarted);
    connect(m_db.get(), &NTFSDB::updateFinished, this, &NTFSFileSearcher::updateFinished);
}

// Defaulted in the source file so that the unique_ptr destroys NTFSDB where NTFSDB is a complete
// type.
NTFSFileSearcher::~NTFSFileSearcher() = default;

void NTFSFileSearcher::search(FileSearchRequest* request, FileSearchResults* results,
                              QSet<QString>* indexedDrives) {
    // indexedDrives may be null and is passed through unchanged.
    m_db->search(request, results, indexedDrives);
}

void NTFSFileSearcher::objectCounts(std::map<QString, int>& counts) {
    m_db->objectCounts(counts);
}

IndexingSettings NTFSFileSearcher::indexingSettings() const {
    return m_db->indexingSettings();
}

void NTFSFileSearcher::init(const std::atomic<bool>* cancel, const IndexingSettings& settings) {
    m_db->init(cancel, settings);
}

void NTFSFileSearcher::rebuildIndex(const std::atomic<bool>* cancel) {
    m_db->rebuildIndex(cancel);
}

void NTFSFileSearcher::updateIndexing(const std::atomic<bool>* cancel, const IndexingSettings& settings) {
    m_db->updateIndexing(cancel, settings);
}

void NTFSFileSearcher::stopQueuedWork() {
    m_db->stopQueuedWork();
}
