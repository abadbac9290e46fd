#pragma once

#include "engine/common/IndexingSettings.h"
#include "engine/index/DriveEntries.h"
#include "engine/index/FileEntry.h"
#include "engine/index/IndexLock.h"
#include "engine/index/JournalInfo.h"
#include "engine/index/ReplayCheck.h"
#include "engine/index/StringPool.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class ChangeJournal;
class QFile;
class FileSearchRequest;
class FileSearchResults;

// The index of one drive (a volume named by its mount point): every folder and every name of
// every file (a file with several hard links is found under each), as its file reference number,
// its parent's number and its pooled name (the name's bytes as the file system holds them), in
// the compact tables of DriveEntries. Filled once by `loadOrCreate` (from its database file or by
// enumerating the volume), kept current by the drive's change-journal monitor, searched by name
// on any number of search threads at once (DriveSearch).
//
// The monitor delivers its records in batches (one read of the journal each), and each batch is
// applied under one holding of the lock. The journal names one link of a file at a time: a new
// name (a new file or a new link) is added beside the names the file has, a removed link takes
// only its own name, a rename changes only the name it names (and drops the name from a file of
// several names that held it: renamed over), and the end of a file takes every name. The three
// slots, for direct callers, store or replace an entry by its number (a file then has the one
// name given). When the journal lost records or can no longer be read, `journalFailed` is emitted
// (on the monitor thread) and the drive is no longer current: its owner reads it again.
//
// Invariants: the folder map holds the root under the root folder's number, with parent 0 and the
// mount point as its name; every other chain of parents ends there. A damaged database file may
// break that; every parent walk is bounded by the folder count, so a cycle ends the walk as a
// missing parent does.
//
// Locks: the tables are guarded by `m_lock` (writers take it per batch of records, the enumeration
// and the database file per run of records); the pool's lock is taken inside it. Each scanning
// thread holds the lock for one range at a time and lets a waiting writer in every few hundred
// entries, so a journal batch waits for a running search a fraction of a millisecond, and a
// search gives up waiting for the lock when its request is cancelled. The counts are kept beside the
// tables and read without the lock. The excluded-name set and the settings copy change only while
// no search runs.
class NTFSDriveDB : public QObject {
    Q_OBJECT
public:
    // The longest name the database file holds, in bytes.
    static constexpr int MaxNameLength = 1024;

    // Folders and files indexed, readable at any time without the drive's lock.
    struct Counts {
        std::atomic<int> folders{0};
        std::atomic<int> files{0};
    };

    // Raises FileSearchException when the drive's change journal cannot be queried or made, or the
    // volume cannot be opened. Without `pool` the drive keeps a pool of its own.
    NTFSDriveDB(const QString& drive, std::shared_ptr<StringPool> pool, const IndexingSettings& settings);
    ~NTFSDriveDB() override;

    // The drive's mount point.
    QString driveLetter() const { return m_drive; }
    JournalInfo journalInfo() const { return m_journalInfo; }
    int folderCount() const;
    int fileCount() const;
    // The drive's counts, which stay readable after the drive is gone.
    std::shared_ptr<const Counts> counts() const { return m_counts; }
    // Heap bytes of the tables (the shared pool reports its own).
    long long bytesReserved() const;

    void setIndexingSettings(const IndexingSettings& settings);
    // Adds the matching entries of this drive to `results`. Raises FileSearchException for a null
    // request and FileSearchCancelException when the request is cancelled.
    void search(FileSearchRequest* request, FileSearchResults* results);
    // The folder path that holds `entry` ("/"-joined from the mount point), or empty when it has
    // no complete parent chain, a parent without name, or an excluded name on its way up. Call
    // with the lock held (or before the drive is published).
    QString buildPath(const FileEntry& entry) const;
    // `folder` is a proper ancestor of the entry stored under `key`.
    bool isInFolder(FRN folder, FRN key, const FileEntry& entry) const;
    // One name of a file: the folder that holds it and the name's bytes.
    struct FileLink {
        FRN parent;
        QByteArray name;
    };
    // Resolves the paths that lie on `drive` into folder and file numbers (either list may be
    // absent), and the files into the names the paths give them (`fileLinks`, when given: a file
    // of several hard links is one of its names). Returns at once with `rootFound` set when one
    // of them is the drive's root, or, with `aboveCovers`, a folder above the drive's mount point
    // (the whole drive lies beneath it). A path on another volume mounted below the drive is left
    // out.
    static void pathsToFRNs(const QStringList& paths, const QString& drive, QList<FRN>* folders,
                            QList<FRN>* files, bool* rootFound, bool aboveCovers = false,
                            QList<FileLink>* fileLinks = nullptr);

    // The database file: `dbPath` + "/DB/" + the serial in lower-case hexadecimal.
    static QString dbFilePath(const QString& dbPath, std::uint32_t serial);
    static void removeDBFile(const QString& dbPath, std::uint32_t serial);
    // Fills the tables from the database file and starts monitoring from its USN. False (tables left
    // empty) when the file is missing or no regular file (never waited on), belongs to another
    // journal, is older than the journal or is damaged in any way: a record count beyond what the
    // file's length can hold, an empty or overlong name, or a file that ends early (also when it
    // is truncated while being read). Files of any size load. `canceled` may be null.
    bool load(const std::atomic<bool>* canceled);
    // Enumerates the volume and starts monitoring from the journal's USN taken before.
    void create(const std::atomic<bool>* canceled);
    void loadOrCreate(const std::atomic<bool>* canceled);
    void readMFT(const std::atomic<bool>* canceled);
    // Stops monitoring and writes the file of `serial` whole: a save that fails midway leaves the
    // previous file in place. Raises FileSearchException when the file cannot be written.
    void save(std::uint32_t serial);
    USN stopMonitoring();

    // Reads the tables under the read lock, in number order, folders first (for tests).
    void forEachEntry(const std::function<void(FRN, const FileEntry&, bool isFolder)>& visit) const;

signals:
    // The journal lost records or failed; `reason` says how. Emitted on the monitor thread.
    void journalFailed(const QString& reason);

public slots:
    void addFile(FRN frn, FRN frnParent, const QString& name, bool isDir);
    void renameFile(FRN frn, FRN frnParent, const QString& name, bool isDir);
    void deleteFile(FRN frn, bool isFolder);

private:
    friend class DriveSearch;

    // One journal record waiting for the end of its batch.
    struct Change {
        // A new name (a new entry or a new link); a rename whose old name is not known; a name
        // that changed; a name gone while the file keeps others; the entry gone with every name.
        enum Kind : std::uint8_t { Add, Rename, Move, RemoveName, Delete };
        Kind kind;
        bool isDir;
        FRN frn;
        FRN parent;
        QString name;
        FRN oldParent = 0;
        QString oldName;
    };
    void queueChange(Change change);
    // Applies one change whose names are interned, under the lock.
    void apply(const Change& change, const char* name, const char* oldName);
    // Applies the batch's records under one holding of the lock; reading goes on from `nextUsn`.
    void applyPending(USN nextUsn);
    // Applies the pending records (interned first).
    void applyRecords();
    // Looks up on the disk the names of the replay check that the index holds; the records
    // applied end at `appliedUsn`.
    void checkRenamedOver(USN appliedUsn);
    // Takes from the index the names the replay check found gone.
    void removeGone();
    void updateCounts();
    struct PathScratch {
        std::vector<const char*> names;
        QByteArray utf8;
    };
    void store(FRN frn, FRN frnParent, const QString& name, bool isDir, const char* operation);
    // The pooled form of `name`: its bytes through the name codec.
    const char* intern(StringPool::Batch& pool, const QString& name);
    // Why an entry has no path.
    enum class PathFailure { None, NoParent, EmptyName, Cycle, Excluded };
    // Puts the folder path of the entries whose parent is `parent` into `scratch.utf8`: the names
    // from the root down to `parent`, each of them but the root's tested against the excluded
    // names. `atParent` tells whether a failure came from `parent` itself (absent or nameless).
    PathFailure parentPath(FRN parent, PathScratch& scratch, bool* atParent) const;
    // Appends the folder path of `entry` to `scratch.utf8`; false when the entry must not be shown.
    bool folderPath(const FileEntry& entry, PathScratch& scratch) const;
    // Logs why `name` was left out, as a search does for each such entry.
    static void logPathFailure(PathFailure failure, const char* name);
    bool isExcludedName(const char* name) const;
    static std::uint32_t nameHash(const char* name);
    bool parseFile(QFile& file, const std::atomic<bool>* canceled, USN* lastUsn);
    void clearTables();

    const QString m_drive;
    DriveEntries m_entries; // guarded by m_lock
    // Changes made to the tables; written under m_lock. A search keeps the folder paths it built
    // while this stays the same.
    std::atomic<std::uint64_t> m_changes{0};
    std::set<std::uint32_t> m_excludedNames; // written under m_lock, as is m_settings
    JournalInfo m_journalInfo;
    std::unique_ptr<ChangeJournal> m_journal;
    std::shared_ptr<StringPool> m_pool;
    mutable IndexLock m_lock;
    std::shared_ptr<Counts> m_counts = std::make_shared<Counts>(); // written under m_lock
    std::vector<Change> m_pending;                                 // the monitor thread's alone
    std::vector<const char*> m_pendingNames;                       // the monitor thread's alone
    std::vector<const char*> m_pendingOldNames;                    // the monitor thread's alone
    // The names renames gave while the journal is replayed over the enumeration, checked against
    // the disk once the replay is over. The monitor thread's alone once it runs.
    ReplayCheck m_replayCheck;
    IndexingSettings m_settings;
};
