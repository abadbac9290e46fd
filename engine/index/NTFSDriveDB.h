#pragma once

#include "engine/common/IndexingSettings.h"
#include "engine/index/ChunkedTable.h"
#include "engine/index/FileEntry.h"
#include "engine/index/IndexLock.h"
#include "engine/index/JournalInfo.h"
#include "engine/index/NameGrams.h"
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

// The index of one drive (a volume named by its mount point): every folder and file as its file
// reference number, its parent's number and its pooled UTF-8 name, in two compact tables ordered
// by number (sorted chunks of records, 24 bytes an entry, each chunk of 256 with a summary of
// its parents and of its names' three-byte runs, about 2 bytes an entry), and the folders once
// more by parent, so that the folders below a folder are found without a pass over the drive.
// Filled once by `loadOrCreate` (from its database file or by enumerating the volume), kept
// current by the drive's change-journal monitor, searched by name on any number of search
// threads at once.
//
// A search runs on every core: the tables are cut into ranges of file numbers, scanned side by
// side, and each range's hits are handed to the results in range order (folders, then files), so
// the rows and their order are those of one pass in number order. A chunk whose summary lacks
// a run of bytes every hit of the query needs is passed over unread, and the names of the others
// go through a byte filter (NamePrefilter) before the query's matcher. A search limited to folders
// first collects the folders inside them (through the by-parent table) and visits only those and
// the chunks of files whose parents may lie inside; its cost follows the folders, not the drive.
// The folder path of the hits under one folder is built and interned once per search.
//
// The monitor delivers its records in batches (one read of the journal each), and each batch is
// applied under one holding of the lock; the three slots apply one record each, for direct
// callers. A record that creates a name for a file already indexed (a new hard link, or a create
// replayed over what the enumeration already saw) keeps the indexed name: the file keeps a name
// it has. When the journal lost records or can no longer be read, `journalFailed` is emitted (on
// the monitor thread) and the drive is no longer current: its owner reads it again.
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
    // Resolves the paths that lie on `drive` into folder and file numbers (either list may be
    // absent). Returns at once with `rootFound` set when one of them is the drive's root, or, with
    // `aboveCovers`, a folder above the drive's mount point (the whole drive lies beneath it). A
    // path on another volume mounted below the drive is left out.
    static void pathsToFRNs(const QStringList& paths, const QString& drive, QList<FRN>* folders,
                            QList<FRN>* files, bool* rootFound, bool aboveCovers = false);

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
    // One entry of the folder or the file table.
    struct Record {
        FRN frn;
        FRN parent;
        const char* name;
        FRN key() const { return frn; }
        // The parent's bits in its chunk's summary: a search limited to folders passes over the
        // chunks of files whose summary holds none of the folders' bits. Then the bits of the
        // name (see NameGrams): a name search passes over the chunks that lack its term's runs.
        static constexpr int SummaryWords = 2 + NameGrams::Words;
        static void mark(const Record& record, std::uint64_t* bits) {
            markParent(record.parent, bits);
            NameGrams::mark(record.name, bits + 2);
        }
    };
    // One folder of the by-parent table.
    struct Child {
        FRN parent;
        FRN frn;
        std::pair<FRN, FRN> key() const { return {parent, frn}; }
        static constexpr int SummaryWords = 1;
        static void mark(const Child&, std::uint64_t*) {}
    };
    using Table = ChunkedTable<Record>;
    static void markParent(FRN parent, std::uint64_t bits[2]) {
        const std::uint64_t h = parent * 0x9E3779B97F4A7C15ull;
        bits[(h >> 63) & 1] |= std::uint64_t(1) << ((h >> 57) & 63);
        bits[(h >> 56) & 1] |= std::uint64_t(1) << ((h >> 50) & 63);
    }
    class SearchRun;
    friend class SearchRun;

    // One journal record waiting for the end of its batch.
    struct Change {
        enum Kind : std::uint8_t { Add, Rename, Delete };
        Kind kind;
        bool isDir;
        FRN frn;
        FRN parent;
        QString name;
    };
    void queueChange(Change::Kind kind, FRN frn, FRN parent, const QString& name, bool isDir);
    // Applies the batch's records under one holding of the lock.
    void applyPending();
    void updateCounts();
    struct PathScratch {
        std::vector<const char*> names;
        QByteArray utf8;
    };
    void store(FRN frn, FRN frnParent, const QString& name, bool isDir, const char* operation);
    // Stores a record in the folder or file table, keeping the by-parent table in step.
    void put(const Record& record, bool isDir);
    void remove(FRN frn, bool isDir);
    // Rebuilds the by-parent table from the folder table (after a bulk fill).
    void rebuildChildren();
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
    Table m_folders;                // guarded by m_lock
    Table m_files;                  // guarded by m_lock
    ChunkedTable<Child> m_children; // guarded by m_lock; the folders by parent
    // Changes made to the tables; written under m_lock. A search keeps the folder paths it built
    // while this stays the same.
    std::atomic<std::uint64_t> m_changes{0};
    std::set<std::uint32_t> m_excludedNames;
    JournalInfo m_journalInfo;
    std::unique_ptr<ChangeJournal> m_journal;
    std::shared_ptr<StringPool> m_pool;
    mutable IndexLock m_lock;
    std::shared_ptr<Counts> m_counts = std::make_shared<Counts>(); // written under m_lock
    std::vector<Change> m_pending;                                 // the monitor thread's alone
    std::vector<const char*> m_pendingNames;                       // the monitor thread's alone
    IndexingSettings m_settings;
};
