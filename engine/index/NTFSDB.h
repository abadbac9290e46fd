#pragma once

#include "engine/common/IndexingSettings.h"
#include "engine/index/IndexLock.h"
#include "engine/index/JobQueue.h"
#include "engine/index/NTFSDriveDB.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class DriveConnectionNotifier;
class FileSearchRequest;
class FileSearchResults;
class StringPool;

// The index of every indexed drive: one drive database per volume, keyed by the volume serial
// number, all sharing one string pool. Decides from the indexing settings and the connected
// drives which drives are indexed, adds and drops drive databases as the settings change and
// drives are mounted and unmounted, reads a drive again when its journal lost records, rebuilds
// the whole index on request, searches all drives, and saves every drive when destroyed (once
// initialised).
//
// Threads: create and destroy it on the GUI thread (the mount watch reports there). The drive
// slots only queue their work to the drive set's own job thread ("DRIVE_UPDATE"), as does a
// drive whose journal failed, so the GUI thread never waits for a drive being read. `init`,
// `updateIndexing`, `rebuildIndex`, `updateDrives` and the queued jobs are serialised by one
// mutex; searches may run on any number of threads at once. Lock order: the operation mutex, the
// drive set's lock, one drive's lock, the string pool's lock. A drive's monitor is stopped before
// that drive is saved, and the monitor threads never take the drive set's lock.
//
// A drive is read (its file loaded or its volume enumerated) before the drive set's lock is
// taken; the lock is held only to publish it, to save and remove drives, and for a rebuild.
// `updateStarted` and `updateFinished` bracket every change of the drive set (not a rebuild) and
// are emitted without any lock held; `objectCounts` never waits for a change in progress.
class NTFSDB : public QObject {
    Q_OBJECT
public:
    explicit NTFSDB(QObject* parent = nullptr);
    ~NTFSDB() override;

    // Searches every drive in ascending serial order. Cancellation (FileSearchCancelException)
    // leaves at once, also while it waits for a change of the drive set. `indexedDrives`, when
    // given, receives the mount points of the drives searched: only those are served by the index.
    void search(FileSearchRequest* request, FileSearchResults* results,
                QSet<QString>* indexedDrives = nullptr);
    // Sets, per indexed drive, the entry of its mount point to its folders plus its files.
    void objectCounts(std::map<QString, int>& counts);
    // The settings in force, including the drives added automatically.
    IndexingSettings indexingSettings() const;

    // Once at start: learns the connected journal-capable drives, adds drives automatically and
    // builds the drive set. Raises FileSearchException when the drives cannot be listed.
    void init(const std::atomic<bool>* cancel, const IndexingSettings& settings);
    // Applies new settings: adds, saves and removes, or drops drive databases as they require,
    // and deletes the database file of every connected drive that is no longer indexed.
    void updateIndexing(const std::atomic<bool>* cancel, const IndexingSettings& settings);
    // Saves and deletes every drive's file, then reads every drive again from its volume.
    void rebuildIndex(const std::atomic<bool>* cancel);
    // Builds the drives of `add` (those connected), saves and removes those of `remove`, removes
    // those of `drop` without saving. A drive that cannot be built is logged (once per cause) and
    // left out, to be walked; a failed save ends the call with the error, the drive staying in
    // the set.
    void updateDrives(const std::atomic<bool>* cancel, const QList<std::uint32_t>& add,
                      const QList<std::uint32_t>& remove, const QList<std::uint32_t>& drop);
    // Saves every drive under its serial. Raises FileSearchException when a file cannot be written.
    void saveAll();
    // The first mount point (in order) last seen with volume `serial`; empty when none.
    QString connectedDriveLetter(std::uint32_t serial) const;

    // Waits until the queued drive work is done (for tests and callers that need its effect).
    void waitForQueuedWork();
    // Drops the queued drive work, stops the one running (its walk sees the cancel) and waits for
    // it; later mount reports are ignored. For the end of the program.
    void stopQueuedWork();

signals:
    void updateStarted();
    void updateFinished();

private slots:
    void onDriveConnected(const QString& driveLetter);
    void onDriveDisconnected(const QString& driveLetter);

private:
    using DriveMap = std::map<std::uint32_t, std::unique_ptr<NTFSDriveDB>>;

    void autoAdd(const QString& drive, std::uint32_t serial);
    void setSettings(const IndexingSettings& settings);
    void updateIndexingLocked(const std::atomic<bool>* cancel, const IndexingSettings& settings);
    void updateDrivesLocked(const std::atomic<bool>* cancel, const QList<std::uint32_t>& add,
                            const QList<std::uint32_t>& remove, const QList<std::uint32_t>& drop);
    QString connectedDriveLetterLocked(std::uint32_t serial) const;
    // The loaded or enumerated drive (enumerated whatever its file holds with `readVolume`); null
    // when it cannot be built, logged once per drive and cause.
    std::unique_ptr<NTFSDriveDB> buildDrive(const std::atomic<bool>* cancel, const QString& drive,
                                            std::uint32_t serial, bool readVolume = false);
    // Watches a new drive's journal (before it is filled): a failure queues a fresh read of the
    // drive.
    void watchJournal(NTFSDriveDB* db, std::uint32_t serial);
    void readAgain(const std::atomic<bool>& cancel, std::uint32_t serial, const NTFSDriveDB* failed,
                   const QString& reason);
    // Takes the drives of the map that are in `serials` out of it, in the map's order.
    // Call with the write lock held.
    std::vector<std::unique_ptr<NTFSDriveDB>> takeDrives(const QList<std::uint32_t>& serials);
    // Republishes the counts of the drives in the map. Call with the drive set's lock held.
    void publishCounts();
    void driveConnected(const std::atomic<bool>& cancel, const QString& drive);
    void driveDisconnected(const std::atomic<bool>& cancel, const QString& drive);
    void runSlotUpdate(const std::atomic<bool>& cancel);

    // Serialises the operations that change the drive set, the letter map and the settings.
    mutable std::mutex m_operationMutex;
    DriveMap m_drives; // guarded by m_lock
    std::shared_ptr<StringPool> m_pool;
    std::atomic<bool> m_initialized{false};
    std::unique_ptr<DriveConnectionNotifier> m_notifier;
    std::map<QString, std::uint32_t> m_letters; // guarded by m_operationMutex
    mutable IndexLock m_lock;
    // Written under m_operationMutex and m_settingsMutex, so the operation in progress reads it
    // freely and `indexingSettings` never waits for a drive being read.
    IndexingSettings m_settings; // guarded by m_settingsMutex
    mutable std::mutex m_settingsMutex;
    // The settings every drive database holds now.
    IndexingSettings m_handedSettings; // guarded by m_operationMutex
    // The cause last logged for each drive that could not be built.
    std::map<std::uint32_t, QString> m_buildFailures; // guarded by m_operationMutex
    // What `objectCounts` reads: the drives' own counters, by mount point.
    mutable std::mutex m_publishedMutex;
    std::vector<std::pair<QString, std::shared_ptr<const NTFSDriveDB::Counts>>>
        m_published; // guarded by m_publishedMutex
    JobQueue m_jobs{QStringLiteral("DRIVE_UPDATE")};
};
