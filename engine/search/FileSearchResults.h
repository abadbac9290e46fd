#pragma once

#include "engine/index/StringPool.h"
#include "engine/search/CategoryMatch.h"
#include "engine/search/ColumnType.h"
#include "engine/search/ResultFacts.h"
#include "engine/search/ResultItem.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <vector>

// The result set of one search. The engine's threads append folders and files while the GUI
// thread reads, sorts, filters, removes and renames; one lock serialises every operation that
// changes the store against every other operation (those that only read share it: a paint of the
// window need not wait while a sort takes the items), and nothing else is locked while it is held
// except the store's own pools. The file system is never
// read, and no long work done, under it.
//
// Rows under the filter: 0 shows the folders, then the files; 1 the folders only; n >= 2 the files
// of category n - 2 (see CategoryMatch). Rows are only appended at the end of the folder or file
// list, so under filter 0 an appended folder shifts every file row; a viewer that keeps rows
// between refreshes reads `counts` and inserts the new folder rows where they belong.
//
// Names and folder paths are file-name bytes as the file system gives them, not necessarily UTF-8:
// they become text only through QFile::decodeName and text becomes bytes only through
// QFile::encodeName, so a row's full path opens its file whatever bytes its name holds. Items hold
// interned pointers; names added by pointer must come from a pool that outlives the store (the
// index's shared pool does); everything else is interned in the store's own pools. A row's full
// path is its folder path, "/" and its name.
//
// Memory: an item is two pointers and a count. The lists, and the large tables a sort or a filter
// makes for a moment, live in pages mapped for them alone (platform::MappedArray): they grow
// without copying, only the pages written are resident, and every page goes back to the system
// when the list or the table goes, so a large result leaves no freed but resident heap behind.
//
// Sorts and category filters are worked out in steps so that a large result costs its owner's
// thread no more than a moment: the items are taken in pieces (`takeSortItems`,
// `takeFilterItems`, any thread, the lock held for a piece at a time), their facts read and
// arranged without the lock (ResultFacts, any thread), and the result put in place (`applyOrder`,
// `setTypeFilter` with the facts). `sort` and `setTypeFilter` do all of it on the calling thread.
class FileSearchResults {
public:
    using Item = ResultItem;
    using DirItem = Item;
    using FileItem = Item;
    using Facts = ResultFacts;
    // Display name and ";"-separated lower-case extensions without dots.
    using Category = QPair<QString, QString>;
    // Folder rows and file rows under the filter, read together.
    struct Counts {
        int dirs = 0;
        int files = 0;
    };

    FileSearchResults();
    ~FileSearchResults();
    FileSearchResults(const FileSearchResults&) = delete;
    FileSearchResults& operator=(const FileSearchResults&) = delete;

    void addDir(const QString& name, const QString& path);
    // `name` is already interned in a pool that outlives the store.
    void addDir(const char* name, const QString& path);
    void addFile(const QString& name, const QString& path, int matchCount);
    void addFile(const char* name, const QString& path, int matchCount);
    // For a search that appends runs of rows: interns a folder path (`length` bytes) in the store's
    // path pool, on any thread and without waiting for the store's lock; the pointer lives as long
    // as the store.
    const char* internPath(const char* bytes, int length);
    // Appends `count` folder or file rows. Names come from a pool that outlives the store, paths
    // from `internPath`. Under a category that takes executables, the execute bits of the new
    // files are read first, without the lock.
    void appendDirs(const Item* items, std::size_t count);
    void appendFiles(const Item* items, std::size_t count);

    // `filter` must index `categories` when it is 2 or more; an index beyond it shows no files.
    void setTypeFilter(int filter, const QList<Category>& categories);
    int typeFilter() const;
    // The name's extension is one of the active category's.
    bool matchesTypeFilter(const char* name) const;
    // The category at `filter` takes files with an execute bit.
    static bool takesExecutables(int filter, const QList<Category>& categories);

    int count() const;
    int totalCount() const;
    Counts counts() const;
    bool isDir(int row) const;
    // Empty for a row out of range; a file row's hit count goes to `matchCount` when given.
    QString fullPath(int row, int* matchCount = nullptr) const;
    QString dirFullPath(int i) const;
    // File i of the shown file list (the filtered one under a category filter).
    QString fileFullPath(int i) const;
    // The all-rows index of the first file with these very pointers, -1 when none.
    int findFile(const char* name, const char* path) const;
    // An item's full path as text.
    static QString fullPathOf(const Item& item);
    // A copy of the rows under the filter, in row order: folders first. Taken in pieces like the
    // items of a sort. The pointers stay valid as long as the store.
    void takeRows(ResultItems* rows) const;

    // Removes rows under the filter; rows out of range are ignored.
    void remove(const QList<int>& rows);
    // Renames a row; a folder's new path is carried into every row beneath it.
    void rename(int row, const QString& newName);

    // The row operations for a viewer that has shown only the first `dirsShown` folders: under
    // filter 0 the folders appended since then are not among its rows yet, so its row r is folder
    // r below `dirsShown` and file r - dirsShown above it, whatever was appended meanwhile. Under
    // the other filters appends never move a row and these are the plain operations.
    QString shownFullPath(int row, int dirsShown, int* matchCount = nullptr) const;
    void removeShown(const QList<int>& rows, int dirsShown);
    void renameShown(int row, int dirsShown, const QString& newName);

    // Folders are sorted under filter 0 and 1, files under 0, the filtered files under 2 or more.
    // A viewer that keeps its selection asks where the items went: `dirOrder` and `fileOrder` (the
    // file list shown: the filtered one under a category filter) receive, for each position after
    // the sort, the position the item had before; a list that was not sorted leaves its order
    // empty. Items appended while the order is worked out keep their places behind the sorted
    // ones. The size and time columns read every item's key from the file system.
    void sort(ColumnType column, bool descending, std::vector<int>* dirOrder = nullptr,
              std::vector<int>* fileOrder = nullptr);
    // The size and time columns: only these read the file system.
    static bool readsFileSystem(ColumnType column);

    // The items a sort by `column` orders: each list that is sorted, as it is now.
    void takeSortItems(ColumnType column, bool descending, Facts* facts) const;
    // The files, for a filter to the category at `filter`. Given facts taken and read before for
    // the same filter, with no sort, filter change or removal since, adds only the files appended
    // since.
    void takeFilterItems(int filter, const QList<Category>& categories, Facts* facts) const;
    // Puts the lists in the order arranged (their arrays are moved out of `facts`). False, and
    // nothing changed, when the rows were sorted, filtered or removed since the items were taken:
    // take them again.
    bool applyOrder(Facts& facts);
    // Sets the filter with the list arranged (moved out of `facts`). False, and nothing changed,
    // when the rows were sorted, filtered or removed since the items were taken, or files were
    // appended that the category may take by their execute bit: take them (again).
    bool setTypeFilter(int filter, const QList<Category>& categories, Facts& facts);

    // Reads the key of one item for the size and time columns. Called on the thread that reads the
    // facts, without the store's lock. The default reads the file system.
    using KeyReader = std::function<qint64(const QString& fullPath, ColumnType column)>;
    void setKeyReader(KeyReader reader);
    static qint64 readFileKey(const QString& fullPath, ColumnType column);
    static bool hasExecuteBit(const QString& fullPath);

    // Bytes the store holds for its rows: the lists (whole pages) and its own pools. Names added
    // by pointer belong to their pool, not to the store.
    long long bytesHeld() const;

private:
    using Items = ResultItems;
    enum class Lists { Shown, AllFiles };

    int countLocked() const;
    // The store's row of a viewer's row (see shownFullPath); -1 when there is none.
    int storeRowLocked(int row, int dirsShown) const;
    QString fullPathLocked(int row, int* matchCount) const;
    void removeLocked(const QList<int>& rows);
    void renameLocked(int row, const QString& newName);
    void appendFilesLocked(const Item* items, std::size_t count, const char* taken);
    void appendCheckedFiles(const Item* items, std::size_t count);
    int findFileLocked(const char* name, const char* path) const;
    void renamePathsBelow(const QByteArray& oldPath, const QByteArray& newPath);
    Items& shownFilesLocked() { return filter >= 2 ? filteredFiles : files; }
    const Items& shownFilesLocked() const { return filter >= 2 ? filteredFiles : files; }
    // Copies the lists in pieces into `facts->items`, with the layout and counts they had.
    void copyInPieces(Lists lists, Facts* facts) const;
    void setFilterLocked(int filter, const QList<Category>& categories);

    StringPool namePool;        // guarded by lock
    StringPool pathPool;        // locks itself: `internPath` runs without the store's lock
    Items dirs;                 // guarded by lock
    Items files;                // guarded by lock
    Items filteredFiles;        // guarded by lock
    QList<Category> categories; // guarded by lock
    CategoryMatch active;       // guarded by lock
    int filter = 0;             // guarded by lock
    quint64 layout = 0;         // guarded by lock; counts sorts, filter changes and removals
    quint64 filesAdded = 0;     // guarded by lock
    quint64 filterChanges = 0;  // guarded by lock
    KeyReader keyReader;        // guarded by lock
    // Set under the lock while the filter takes executables: appends read execute bits first.
    std::atomic<bool> checksExecuteBits{false};
    mutable std::shared_mutex lock; // shared by the operations that only read
};
