#pragma once

#include "engine/common/IndexingSettings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>

class DriveConnectionNotifier;
class FileSearchRequest;
class FileSearchResults;
class NTFSDriveDB;
class StringPool;

// The index of every indexed drive: one drive database per volume, keyed by the volume serial
// number, all sharing one string pool. Decides from the indexing settings and the connected
// drives which drives are indexed, adds and drops drive databases as the settings change and
// drives are mounted and unmounted, rebuilds the whole index on request, searches all drives,
// and saves every drive when destroyed (once initialised).
//
// Threads: create and destroy it on the GUI thread (the mount watch delivers its drive slots
// there). `init`, `updateIndexing`, `rebuildIndex`, `updateDrives` and the drive slots are
// serialised by one mutex; searches may run on any number of threads at once and wait while the
// drive set changes. Lock order: the operation mutex, the drive set's lock, one drive's lock, the
// string pool's lock. A drive's monitor is stopped before that drive is saved, and the monitor
// threads never take the drive set's lock.
//
// `updateStarted` and `updateFinished` bracket every change of the drive set (not a rebuild) and
// are emitted under the drive set's write lock on the thread making the change: receivers must
// only relay them.
class NTFSDB : public QObject {
    Q_OBJECT
public:
    explicit NTFSDB(QObject* parent = nullptr);
    ~NTFSDB() override;

    // Searches every drive in ascending serial order. Cancellation (FileSearchCancelException)
    // leaves at once.
    void search(FileSearchRequest* request, FileSearchResults* results);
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
    // those of `drop` without saving. A drive that cannot be built is logged and left out; a
    // failed save ends the call with the error, the drive staying in the set.
    void updateDrives(const std::atomic<bool>* cancel, const QList<std::uint32_t>& add,
                      const QList<std::uint32_t>& remove, const QList<std::uint32_t>& drop);
    // Saves every drive under its serial. Raises FileSearchException when a file cannot be written.
    void saveAll();
    // The first mount point (in order) last seen with volume `serial`; empty when none.
    QString connectedDriveLetter(std::uint32_t serial) const;

signals:
    void updateStarted();
    void updateFinished();

private slots:
    void onDriveConnected(const QString& driveLetter);
    void onDriveDisconnected(const QString& driveLetter);

private:
    void autoAdd(const QString& drive, std::uint32_t serial);
    void setSettings(const IndexingSettings& settings);
    void updateIndexingLocked(const std::atomic<bool>* cancel, const IndexingSettings& settings);
    void updateDrivesLocked(const std::atomic<bool>* cancel, const QList<std::uint32_t>& add,
                            const QList<std::uint32_t>& remove, const QList<std::uint32_t>& drop);
    QString connectedDriveLetterLocked(std::uint32_t serial) const;
    // The loaded or enumerated drive; null (logged) when it cannot be built.
    std::unique_ptr<NTFSDriveDB> buildDrive(const std::atomic<bool>* cancel, const QString& drive,
                                            std::uint32_t serial);
    void runSlotUpdate();

    // Serialises the operations that change the drive set, the letter map and the settings.
    mutable std::mutex m_operationMutex;
    std::map<std::uint32_t, std::unique_ptr<NTFSDriveDB>> m_drives; // guarded by m_lock
    std::shared_ptr<StringPool> m_pool;
    std::atomic<bool> m_initialized{false};
    std::unique_ptr<DriveConnectionNotifier> m_notifier;
    std::map<QString, std::uint32_t> m_letters; // guarded by m_operationMutex
    mutable std::shared_mutex m_lock;
    // Written under m_operationMutex and m_settingsMutex, so the operation in progress reads it
    // freely and `indexingSettings` never waits for a drive being read.
    IndexingSettings m_settings; // guarded by m_settingsMutex
    mutable std::mutex m_settingsMutex;
    // The settings every drive database holds now.
    IndexingSettings m_handedSettings; // guarded by m_operationMutex
};
