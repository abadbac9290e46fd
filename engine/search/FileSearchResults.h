#pragma once

#include "engine/index/StringPool.h"
#include "engine/search/ColumnType.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>
#include <vector>

// The result set of one search. The engine's threads append folders and files while the GUI
// thread reads, sorts, filters, removes and renames; one mutex serialises every operation, and
// nothing else is locked while it is held except the store's own pools.
//
// Rows under the filter: 0 shows the folders, then the files; 1 the folders only; n >= 2 the files
// of category n - 2. Rows are only appended at the end of the folder or file list, so under
// filter 0 an appended folder shifts every file row; a viewer that keeps rows between refreshes
// reads `counts` and inserts the new folder rows where they belong.
//
// Items hold interned UTF-8 pointers. Names added by pointer must come from a pool that outlives
// the store (the index's shared pool does); everything else is interned in the store's own pools.
// A row's full path is its folder path, "/" and its name.
class FileSearchResults {
public:
    struct Item {
        const char* name;
        const char* path; // the holding folder, without a trailing "/" (except the root)
        int matchCount;
    };
    using DirItem = Item;
    using FileItem = Item;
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
    // For a search that appends runs of rows: interns a folder path (UTF-8, `length` bytes) in the
    // store's path pool, on any thread and without waiting for the store's lock; the pointer
    // lives as long as the store.
    const char* internPath(const char* utf8, int length);
    // Appends `count` folder or file rows under one holding of the lock. Names come from a pool
    // that outlives the store, paths from `internPath`.
    void appendDirs(const Item* items, std::size_t count);
    void appendFiles(const Item* items, std::size_t count);

    // `filter` must index `categories` when it is 2 or more; an index beyond it shows no files.
    void setTypeFilter(int filter, const QList<Category>& categories);
    int typeFilter() const;
    // The text after the last "." of `name`, lower-cased, is an active extension.
    bool matchesTypeFilter(const char* name) const;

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
    // Each item's key is read once per sort (from the file system for size and times). A viewer
    // that keeps its selection asks where the items went: `dirOrder` and `fileOrder` (the file
    // list shown: the filtered one under a category filter) receive, for each position after the
    // sort, the position the item had before; a list that was not sorted leaves its order empty.
    void sort(ColumnType column, bool descending, std::vector<int>* dirOrder = nullptr,
              std::vector<int>* fileOrder = nullptr);

    // Reads the key of one item for the size and time columns (times as milliseconds since the
    // epoch, a null time as the smallest number). Called once per item and sort, under the lock,
    // so it must not call back into the store. The default reads the file system.
    using KeyReader = std::function<qint64(const QString& fullPath, ColumnType column)>;
    void setKeyReader(KeyReader reader);
    static qint64 readFileKey(const QString& fullPath, ColumnType column);

private:
    bool matchesTypeFilterLocked(const char* name) const;
    int countLocked() const;
    // The store's row of a viewer's row (see shownFullPath); -1 when there is none.
    int storeRowLocked(int row, int dirsShown) const;
    QString fullPathLocked(int row, int* matchCount) const;
    void removeLocked(const QList<int>& rows);
    void renameLocked(int row, const QString& newName);
    void appendFileLocked(const Item& item);
    int findFileLocked(const char* name, const char* path) const;
    void renamePathsBelow(const QByteArray& oldPath, const QByteArray& newPath);
    void sortItems(std::vector<Item>& items, ColumnType column, bool descending, std::vector<int>* order);

    StringPool namePool;             // guarded by lock
    StringPool pathPool;             // locks itself: `internPath` runs without the store's lock
    std::vector<Item> dirs;          // guarded by lock
    std::vector<Item> files;         // guarded by lock
    std::vector<Item> filteredFiles; // guarded by lock
    QList<Category> categories;      // guarded by lock
    QStringList activeExtensions;    // guarded by lock
    // The same as UTF-8, for comparing the extensions of ASCII names without decoding them.
    std::vector<QByteArray> activeExtensionBytes; // guarded by lock
    int filter = 0;                               // guarded by lock
    KeyReader keyReader;                          // guarded by lock
    mutable std::mutex lock;
};
