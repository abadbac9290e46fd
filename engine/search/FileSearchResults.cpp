/*
 * Holds one search's result rows: directories and files in separate lists of items whose name and
 * path are pointers into two interning pools, plus, for a type filter of 2 or more, the list of
 * the files that filter takes. One shared mutex guards the lists: appends and changes hold it
 * alone, readers share it. Slow work (a sort by file system data, a new filtered list) copies the
 * rows out a piece at a time, works without the lock, and is applied only if the `layout` counter,
 * raised by every sort, filter change and removal, has not moved; otherwise it starts again. Row
 * numbers depend on the filter: with 0 the directories come before the files, with 1 only
 * directories count, with 2 or more only the filtered files.
 */
#include "engine/search/FileSearchResults.h"

#include "engine/search/FileDetails.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

using Items = ResultItems;

// Items copied per holding of the lock when a list is taken: some tens of microseconds, so that a
// paint of the window, which takes the lock for each row it shows, hardly waits.
constexpr std::size_t kPiece = 1 << 12;

// A negative nameLength means `name` ends at its NUL. A '/' goes between the two parts unless the
// path already ends in one; an empty path still gets it. Example: "/home" and "a.txt" give
// "/home/a.txt", and "/" and "a.txt" give "/a.txt".
QByteArray joinPathBytes(const char* path, const char* name, int nameLength = -1) {
    const int pathLength = int(std::strlen(path));
    if (nameLength < 0)
        nameLength = int(std::strlen(name));
    QByteArray result;
    result.reserve(pathLength + 1 + nameLength);
    result.append(path, pathLength);
    if (pathLength == 0 || path[pathLength - 1] != '/')
        result.append('/');
    result.append(name, nameLength);
    return result;
}

// Drops the items at the given ascending, distinct indexes in one pass.
void eraseIndexes(Items& items, const std::vector<int>& indexes) {
    if (indexes.empty())
        return;
    // Items before the first index stay where they are, so the compaction starts there; `out` lags
    // `in` by the number of indexes passed. Example: a b c d e with indexes {1, 3}: c moves to 1,
    // e moves to 2, and three items remain.
    std::size_t out = static_cast<std::size_t>(indexes.front());
    std::size_t next = 0;
    for (std::size_t in = out; in < items.size(); ++in) {
        if (next < indexes.size() && static_cast<std::size_t>(indexes[next]) == in) {
            ++next;
            continue;
        }
        items[out++] = items[in];
    }
    items.truncate(out);
}

qint64 timeKey(const QDateTime& time) {
    // An invalid time maps to the smallest qint64, so it orders before every valid time.
    return time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

// Puts `arranged` in place of the first arranged.size() items; the items appended after them
// follow it.
void replacePrefix(Items& items, Items& arranged) {
    // Items appended after the snapshot was copied are added behind the arranged ones, so no row
    // added during a sort is lost.
    if (items.size() > arranged.size())
        mappedAppend(arranged, items.data() + arranged.size(), items.size() - arranged.size());
    items = std::move(arranged);
}

// The order of a list after a sort: for each position, the position its item had; the items
// after the sorted ones kept theirs.
void orderOf(const quint32* from, std::size_t sorted, std::size_t size, std::vector<int>* order) {
    if (!order)
        return;
    order->resize(size);
    for (std::size_t i = 0; i < size; ++i)
        (*order)[i] = i < sorted ? int(from[i]) : int(i);
}

} // namespace

using Item = FileSearchResults::Item;

// The default key reader reads sizes and times from the file system; setKeyReader can replace it.
FileSearchResults::FileSearchResults() : keyReader(&FileSearchResults::readFileKey) {
    // A large result's lists are read whole by every sort and filter.
    dirs.useLargePages();
    files.useLargePages();
    filteredFiles.useLargePages();
}

FileSearchResults::~FileSearchResults() = default;

void FileSearchResults::addDir(const QString& name, const QString& path) {
    const QByteArray nameBytes = QFile::encodeName(name);
    const QByteArray pathBytes = QFile::encodeName(path);
    std::lock_guard<std::shared_mutex> locker(lock);
    mappedRoom(dirs, 1)[0] = Item{namePool.intern(nameBytes.constData(), nameBytes.size()),
                                  pathPool.intern(pathBytes.constData(), pathBytes.size()), 0};
}

// The name pointer is stored as given, without interning, so it must stay valid as long as the
// store holds the item.
void FileSearchResults::addDir(const char* name, const QString& path) {
    const QByteArray pathBytes = QFile::encodeName(path);
    std::lock_guard<std::shared_mutex> locker(lock);
    mappedRoom(dirs, 1)[0] = Item{name, pathPool.intern(pathBytes.constData(), pathBytes.size()), 0};
}

void FileSearchResults::addFile(const QString& name, const QString& path, int matchCount) {
    const QByteArray nameBytes = QFile::encodeName(name);
    const QByteArray pathBytes = QFile::encodeName(path);
    Item item{nullptr, pathPool.intern(pathBytes.constData(), pathBytes.size()), matchCount};
    {
        std::lock_guard<std::shared_mutex> locker(lock);
        item.name = namePool.intern(nameBytes.constData(), nameBytes.size());
    }
    appendFiles(&item, 1);
}

void FileSearchResults::addFile(const char* name, const QString& path, int matchCount) {
    const QByteArray pathBytes = QFile::encodeName(path);
    const Item item{name, pathPool.intern(pathBytes.constData(), pathBytes.size()), matchCount};
    appendFiles(&item, 1);
}

// Lets a caller build items with interned paths and hand them to appendDirs or appendFiles in
// bulk.
const char* FileSearchResults::internPath(const char* bytes, int length) {
    return pathPool.intern(bytes, length);
}

void FileSearchResults::appendDirs(const Item* items, std::size_t count) {
    std::lock_guard<std::shared_mutex> locker(lock);
    mappedAppend(dirs, items, count);
}

void FileSearchResults::appendFiles(const Item* items, std::size_t count) {
    // The atomic flag spares the common case the execute-bit path; when it is clear, the filter is
    // checked again under the lock, since it may have changed after the flag was read.
    if (!checksExecuteBits.load(std::memory_order_acquire)) {
        std::lock_guard<std::shared_mutex> locker(lock);
        if (!active.takesExecutables()) {
            appendFilesLocked(items, count, nullptr);
            return;
        }
    }
    appendCheckedFiles(items, count);
}

// `taken`, when given, says of each file whether the filter takes it; else the extension does.
void FileSearchResults::appendFilesLocked(const Item* items, std::size_t count, const char* taken) {
    mappedAppend(files, items, count);
    filesAdded += count;
    // Filters 0 and 1 keep no filtered list. From 2 on, each appended file the filter takes is
    // also appended to filteredFiles, judged by `taken` when given, else by its name's extension.
    if (filter < 2)
        return;
    for (std::size_t i = 0; i < count; ++i) {
        if (taken ? taken[i] != 0 : active.byExtension(items[i].name))
            mappedRoom(filteredFiles, 1)[0] = items[i];
    }
}

// The execute bits are read between two holdings of the lock; a filter changed meanwhile has them
// read again for the new one.
void FileSearchResults::appendCheckedFiles(const Item* items, std::size_t count) {
    std::vector<char> taken(count);
    for (;;) {
        CategoryMatch category;
        quint64 seen = 0;
        {
            std::lock_guard<std::shared_mutex> locker(lock);
            if (!active.takesExecutables()) {
                appendFilesLocked(items, count, nullptr);
                return;
            }
            // The filter and its change count are copied so that `takes`, which may read execute
            // bits from the disk, runs without the lock.
            category = active;
            seen = filterChanges;
        }
        for (std::size_t i = 0; i < count; ++i)
            taken[i] = category.takes(items[i]);
        std::lock_guard<std::shared_mutex> locker(lock);
        // The filter changed while the bits were read: the answers belong to the old filter, so
        // they are worked out again for the new one.
        if (filterChanges != seen)
            continue;
        appendFilesLocked(items, count, taken.data());
        return;
    }
}

bool FileSearchResults::takesExecutables(int filter, const QList<Category>& categories) {
    return CategoryMatch(filter, categories).takesExecutables();
}

// Raising `layout` makes any copy in progress for a sort or filter start again. filteredFiles is
// emptied for the caller to fill, and the flag is stored with release ordering, so the acquire
// load in appendFiles sees it only after the new `active` is written.
void FileSearchResults::setFilterLocked(int newFilter, const QList<Category>& newCategories) {
    filter = newFilter;
    categories = newCategories;
    active = CategoryMatch(newFilter, newCategories);
    ++layout;
    ++filterChanges;
    filteredFiles.release();
    checksExecuteBits.store(active.takesExecutables(), std::memory_order_release);
}

void FileSearchResults::setTypeFilter(int newFilter, const QList<Category>& newCategories) {
    // Filters 0 and 1 need no list, so they are set at once.
    if (newFilter < 2) {
        std::lock_guard<std::shared_mutex> locker(lock);
        setFilterLocked(newFilter, newCategories);
        return;
    }
    Facts facts;
    // Each round copies the files (only those appended since, on a retry), reads values only for
    // items from `read` on, arranges, and tries to install the result; it repeats until the layout
    // held.
    do {
        takeFilterItems(newFilter, newCategories, &facts);
        const std::size_t read = facts.values.size();
        facts.prepareValues();
        facts.read(read, facts.items.size());
        facts.arrange();
    } while (!setTypeFilter(newFilter, newCategories, facts));
}

void FileSearchResults::takeFilterItems(int newFilter, const QList<Category>& newCategories,
                                        Facts* facts) const {
    // `more` holds when the last round was for this filter and read a value for every item it
    // copied, so only the files appended since need copying.
    const bool more = facts->purpose == Facts::Filter && facts->filter == newFilter &&
                      facts->values.size() == facts->items.size() && !facts->items.empty();
    if (more) {
        // The files appended since are the last of the list: a removal would have changed the
        // layout, and appends keep the order of the rest.
        std::shared_lock<std::shared_mutex> locker(lock);
        // The layout is unchanged, the append count has not moved back, and the appended files fit
        // in the list. Example: 100 files copied, filesAdded now 130, list of 130: the last 30 are
        // copied.
        if (facts->layout == layout && facts->filesAdded <= filesAdded &&
            filesAdded - facts->filesAdded <= files.size()) {
            const std::size_t added = std::size_t(filesAdded - facts->filesAdded);
            mappedAppend(facts->items, files.data() + files.size() - added, added);
            facts->filesAdded = filesAdded;
            return;
        }
    }
    facts->purpose = Facts::Filter;
    facts->filter = newFilter;
    facts->category = CategoryMatch(newFilter, newCategories);
    // Starting over: the values are dropped, so every file is read again.
    facts->values.release();
    copyInPieces(Lists::AllFiles, facts);
}

bool FileSearchResults::setTypeFilter(int newFilter, const QList<Category>& newCategories, Facts& facts) {
    std::lock_guard<std::shared_mutex> locker(lock);
    // Facts made for a sort, for another filter or before a sort, filter change or removal are
    // refused; the caller then runs another round.
    if (facts.purpose != Facts::Filter || facts.layout != layout || facts.filter != newFilter ||
        facts.filesAdded > filesAdded)
        return false;
    const std::size_t added = std::size_t(filesAdded - facts.filesAdded);
    // Files appended since are judged here when their names do; an execute bit is not read here.
    if (added != 0 && facts.category.takesExecutables())
        return false;
    setFilterLocked(newFilter, newCategories);
    // The arranged list becomes the filtered list, and the files appended since follow it in
    // order.
    filteredFiles = std::move(facts.arrangedFiles);
    for (std::size_t i = files.size() - added; i < files.size(); ++i) {
        if (active.byExtension(files[i].name))
            mappedRoom(filteredFiles, 1)[0] = files[i];
    }
    return true;
}

int FileSearchResults::typeFilter() const {
    std::shared_lock<std::shared_mutex> locker(lock);
    return filter;
}

bool FileSearchResults::matchesTypeFilter(const char* name) const {
    std::shared_lock<std::shared_mutex> locker(lock);
    return active.byExtension(name);
}

int FileSearchResults::count() const {
    std::shared_lock<std::shared_mutex> locker(lock);
    return countLocked();
}

int FileSearchResults::countLocked() const {
    // Filter 0 shows every row, 1 only the directories, 2 and above only the filtered files.
    if (filter == 0)
        return static_cast<int>(dirs.size() + files.size());
    if (filter == 1)
        return static_cast<int>(dirs.size());
    return static_cast<int>(filteredFiles.size());
}

int FileSearchResults::totalCount() const {
    std::shared_lock<std::shared_mutex> locker(lock);
    return static_cast<int>(dirs.size() + files.size());
}

FileSearchResults::Counts FileSearchResults::counts() const {
    std::shared_lock<std::shared_mutex> locker(lock);
    Counts result;
    if (filter < 2)
        result.dirs = static_cast<int>(dirs.size());
    if (filter == 0)
        result.files = static_cast<int>(files.size());
    else if (filter >= 2)
        result.files = static_cast<int>(filteredFiles.size());
    return result;
}

bool FileSearchResults::isDir(int row) const {
    std::shared_lock<std::shared_mutex> locker(lock);
    // Directories are shown only with filter 0 or 1; with a type filter no row is a directory.
    return filter < 2 && row >= 0 && row < static_cast<int>(dirs.size());
}

QString FileSearchResults::fullPathOf(const Item& item) {
    return QFile::decodeName(joinPathBytes(item.path, item.name));
}

QString FileSearchResults::fullPath(int row, int* matchCount) const {
    std::shared_lock<std::shared_mutex> locker(lock);
    return fullPathLocked(row, matchCount);
}

QString FileSearchResults::shownFullPath(int row, int dirsShown, int* matchCount) const {
    std::shared_lock<std::shared_mutex> locker(lock);
    return fullPathLocked(storeRowLocked(row, dirsShown), matchCount);
}

// Translates a view row, where the view shows `dirsShown` directories before the files, into a
// store row; only filter 0 needs it, as the store puts all directories first. Example: 10
// directories, 3 shown, view row 5 gives 5 - 3 + 10 = 12, the third file.
int FileSearchResults::storeRowLocked(int row, int dirsShown) const {
    if (row < 0)
        return -1;
    if (filter != 0 || row < dirsShown)
        return row;
    return row - dirsShown + static_cast<int>(dirs.size());
}

// matchCount is written only for a file row; a directory row or an out-of-range row leaves it as
// it was.
QString FileSearchResults::fullPathLocked(int row, int* matchCount) const {
    if (row < 0 || row >= countLocked())
        return QString();
    const int dirCount = filter < 2 ? static_cast<int>(dirs.size()) : 0;
    if (row < dirCount)
        return fullPathOf(dirs[std::size_t(row)]);
    const Item& item = shownFilesLocked()[std::size_t(row - dirCount)];
    if (matchCount)
        *matchCount = item.matchCount;
    return fullPathOf(item);
}

QString FileSearchResults::dirFullPath(int i) const {
    std::shared_lock<std::shared_mutex> locker(lock);
    if (i < 0 || i >= static_cast<int>(dirs.size()))
        return QString();
    return fullPathOf(dirs[std::size_t(i)]);
}

QString FileSearchResults::fileFullPath(int i) const {
    std::shared_lock<std::shared_mutex> locker(lock);
    const Items& shown = shownFilesLocked();
    if (i < 0 || i >= static_cast<int>(shown.size()))
        return QString();
    return fullPathOf(shown[std::size_t(i)]);
}

// Copies the shown rows, directories first, a piece at a time, so a large result holds the lock
// only briefly at a time.
void FileSearchResults::takeRows(ResultItems* rows) const {
    Facts facts;
    copyInPieces(Lists::Shown, &facts);
    *rows = std::move(facts.items);
}

// Counts the rows under one holding of the lock, then copies kPiece items per holding. Appends
// between pieces leave the counted rows where they were, while a change of `layout` makes the
// whole copy start again. Example: 10,000 items take three holdings: 4096, 4096 and 1808.
void FileSearchResults::copyInPieces(Lists lists, Facts* facts) const {
    for (;;) {
        std::size_t dirCount = 0;
        std::size_t fileCount = 0;
        {
            std::shared_lock<std::shared_mutex> locker(lock);
            facts->layout = layout;
            facts->filesAdded = filesAdded;
            if (lists == Lists::AllFiles) {
                fileCount = files.size();
            } else {
                facts->filter = filter;
                dirCount = filter < 2 ? dirs.size() : 0;
                fileCount = filter != 1 ? shownFilesLocked().size() : 0;
            }
        }
        facts->dirCount = dirCount;
        facts->items.release();
        const std::size_t total = dirCount + fileCount;
        Item* out = mappedRoom(facts->items, total);
        bool intact = true;
        for (std::size_t done = 0; done < total && intact;) {
            const std::size_t end = std::min(total, done + kPiece);
            // The fresh pages are touched first, without the lock: a first write to a page costs
            // far more than the copy (above all in a virtual machine), and the window's paint
            // waits for the lock.
            std::memset(static_cast<void*>(out + done), 0, (end - done) * sizeof(Item));
            std::shared_lock<std::shared_mutex> locker(lock);
            if (layout != facts->layout) {
                intact = false; // sorted, filtered or removed meanwhile: taken again
                break;
            }
            // Directories fill the first dirCount places; a piece that crosses into the files
            // continues at file index done - dirCount.
            for (; done < end && done < dirCount; ++done)
                out[done] = dirs[done];
            if (done < end) {
                const Items& from = lists == Lists::AllFiles ? files : shownFilesLocked();
                std::memcpy(static_cast<void*>(out + done), from.data() + (done - dirCount),
                            (end - done) * sizeof(Item));
                done = end;
            }
        }
        if (intact)
            return;
    }
}

// Compares pointers, not text, so it finds only an item holding these same pointers; the result is
// a store row, behind the directories.
int FileSearchResults::findFile(const char* name, const char* path) const {
    std::shared_lock<std::shared_mutex> locker(lock);
    const int i = findFileLocked(name, path);
    return i < 0 ? -1 : static_cast<int>(dirs.size()) + i;
}

int FileSearchResults::findFileLocked(const char* name, const char* path) const {
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].name == name && files[i].path == path)
            return static_cast<int>(i);
    }
    return -1;
}

void FileSearchResults::remove(const QList<int>& rows) {
    std::lock_guard<std::shared_mutex> locker(lock);
    removeLocked(rows);
}

void FileSearchResults::removeShown(const QList<int>& rows, int dirsShown) {
    std::lock_guard<std::shared_mutex> locker(lock);
    QList<int> storeRows;
    storeRows.reserve(rows.size());
    for (int row : rows)
        storeRows.append(storeRowLocked(row, dirsShown));
    removeLocked(storeRows);
}

// One pass over each list, so that removing many rows of a large result costs no more than one.
void FileSearchResults::removeLocked(const QList<int>& rows) {
    // Sorting and dropping duplicates lets callers pass rows in any order, repeats included; rows
    // out of range are skipped.
    QList<int> ordered = rows;
    std::sort(ordered.begin(), ordered.end());
    ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
    const int count = countLocked();
    const int dirCount = filter < 2 ? static_cast<int>(dirs.size()) : 0;
    std::vector<int> dirIndexes;
    std::vector<int> fileIndexes;
    for (int row : ordered) {
        if (row < 0 || row >= count)
            continue;
        if (row < dirCount)
            dirIndexes.push_back(row);
        else
            fileIndexes.push_back(row - dirCount);
    }
    if (dirIndexes.empty() && fileIndexes.empty())
        return;
    // Raised only when something is removed, so copies in progress start again only then.
    ++layout;
    eraseIndexes(dirs, dirIndexes);
    // With a type filter dirCount is 0, so no directory is removed and the indexes are rows of
    // filteredFiles.
    if (filter < 2) {
        eraseIndexes(files, fileIndexes);
        return;
    }
    // Each filtered item also leaves the full file list: its first item with the same pointers.
    QHash<QPair<const char*, const char*>, int> pending;
    for (int i : fileIndexes)
        ++pending[qMakePair(filteredFiles[std::size_t(i)].name, filteredFiles[std::size_t(i)].path)];
    eraseIndexes(filteredFiles, fileIndexes);
    std::vector<int> matches;
    for (std::size_t i = 0; i < files.size() && !pending.isEmpty(); ++i) {
        const auto it = pending.find(qMakePair(files[i].name, files[i].path));
        if (it == pending.end())
            continue;
        matches.push_back(static_cast<int>(i));
        if (--it.value() == 0)
            pending.erase(it);
    }
    eraseIndexes(files, matches);
}

void FileSearchResults::rename(int row, const QString& newName) {
    std::lock_guard<std::shared_mutex> locker(lock);
    renameLocked(row, newName);
}

void FileSearchResults::renameShown(int row, int dirsShown, const QString& newName) {
    std::lock_guard<std::shared_mutex> locker(lock);
    renameLocked(storeRowLocked(row, dirsShown), newName);
}

// With a type filter the filtered item and its first match in the full list both get the new name;
// a directory's new name also moves every path held in it or below it.
void FileSearchResults::renameLocked(int row, const QString& newName) {
    if (row < 0 || row >= countLocked())
        return;
    const QByteArray bytes = QFile::encodeName(newName);
    const char* name = namePool.intern(bytes.constData(), bytes.size());
    if (filter >= 2) {
        Item& item = filteredFiles[std::size_t(row)];
        const int i = findFileLocked(item.name, item.path);
        if (i >= 0)
            files[std::size_t(i)].name = name;
        item.name = name;
    } else if (row < static_cast<int>(dirs.size())) {
        Item& item = dirs[std::size_t(row)];
        const QByteArray oldPath = joinPathBytes(item.path, item.name);
        const QByteArray newPath = joinPathBytes(item.path, bytes.constData(), bytes.size());
        item.name = name;
        renamePathsBelow(oldPath, newPath);
    } else {
        // A file row here comes after the directories, filter 0 or 1.
        files[std::size_t(row) - dirs.size()].name = name;
    }
}

// Every item held in `oldPath` or below it gets the same place under `newPath`.
void FileSearchResults::renamePathsBelow(const QByteArray& oldPath, const QByteArray& newPath) {
    QHash<const char*, const char*> renamed; // each distinct path is examined once
    auto update = [&](Items& items) {
        for (Item& item : items) {
            auto it = renamed.constFind(item.path);
            if (it == renamed.constEnd()) {
                const char* path = item.path;
                const std::size_t length = std::strlen(path);
                const auto oldLength = static_cast<std::size_t>(oldPath.size());
                // The match must end at a '/' or at the path's end, so renaming "/a/b" moves
                // "/a/b/c" but not "/a/bc". Example: old "/a/b", new "/a/x", path "/a/b/c" gives
                // "/a/x/c".
                if (length >= oldLength && std::memcmp(path, oldPath.constData(), oldLength) == 0 &&
                    (length == oldLength || path[oldLength] == '/')) {
                    const QByteArray moved = newPath + QByteArray(path + oldLength);
                    path = pathPool.intern(moved.constData(), moved.size());
                }
                // Unchanged paths are cached too, so each distinct pointer is compared once for
                // all three lists.
                it = renamed.insert(item.path, path);
            }
            item.path = it.value();
        }
    };
    update(dirs);
    update(files);
    update(filteredFiles);
}

void FileSearchResults::setKeyReader(KeyReader reader) {
    std::lock_guard<std::shared_mutex> locker(lock);
    // A null reader brings back the default file system reader.
    keyReader = reader ? std::move(reader) : KeyReader(&FileSearchResults::readFileKey);
}

qint64 FileSearchResults::readFileKey(const QString& fullPath, ColumnType column) {
    const QFileInfo info(fullPath);
    switch (column) {
    case ColumnType::Size:
        // Columns that read nothing from the file system give 0, so their keys are all equal.
        return info.size();
    case ColumnType::Created:
        return timeKey(FileDetails::createdTime(info));
    case ColumnType::Modified:
        return timeKey(info.lastModified());
    case ColumnType::LastAccessed:
        return timeKey(info.lastRead());
    default:
        return 0;
    }
}

bool FileSearchResults::hasExecuteBit(const QString& fullPath) {
    return FileDetails::hasExecuteBit(QFileInfo(fullPath));
}

bool FileSearchResults::readsFileSystem(ColumnType column) {
    return column == ColumnType::Size || column == ColumnType::Created || column == ColumnType::Modified ||
           column == ColumnType::LastAccessed;
}

// The reader is copied under the lock, so one sort reads every key with the same reader even if
// setKeyReader runs meanwhile.
void FileSearchResults::takeSortItems(ColumnType column, bool descending, Facts* facts) const {
    facts->purpose = Facts::Sort;
    facts->column = column;
    facts->descending = descending;
    facts->values.release();
    facts->positions.release();
    {
        std::shared_lock<std::shared_mutex> locker(lock);
        facts->reader = keyReader;
    }
    copyInPieces(Lists::Shown, facts);
}

bool FileSearchResults::applyOrder(Facts& facts) {
    std::lock_guard<std::shared_mutex> locker(lock);
    // Refused when the rows were sorted, filtered or removed after the copy, or the arranged lists
    // do not hold exactly the copied items.
    if (facts.purpose != Facts::Sort || facts.layout != layout || facts.filter != filter ||
        facts.positions.size() != facts.items.size() ||
        facts.arrangedDirs.size() + facts.arrangedFiles.size() != facts.items.size())
        return false;
    ++layout;
    if (filter < 2)
        replacePrefix(dirs, facts.arrangedDirs);
    // shownFilesLocked is the full file list or the filtered one; items appended since the copy
    // stay after the sorted ones.
    if (filter != 1)
        replacePrefix(shownFilesLocked(), facts.arrangedFiles);
    return true;
}

void FileSearchResults::sort(ColumnType column, bool descending, std::vector<int>* dirOrder,
                             std::vector<int>* fileOrder) {
    // The order is worked out without the lock; rows sorted, filtered or removed meanwhile have it
    // worked out again.
    Facts facts;
    do {
        takeSortItems(column, descending, &facts);
        // Keys are read from the file system only for the size and time columns.
        if (facts.readsFileSystem()) {
            facts.prepareValues();
            facts.read(0, facts.items.size());
        }
        facts.arrange();
    } while (!applyOrder(facts));
    // Cleared first, so a list the filter does not show gives an empty order.
    for (std::vector<int>* order : {dirOrder, fileOrder}) {
        if (order)
            order->clear();
    }
    std::lock_guard<std::shared_mutex> locker(lock);
    // The positions hold the directories in [0, dirCount) and the files after them, so the file
    // part starts at dirCount.
    if (facts.filter < 2)
        orderOf(facts.positions.data(), facts.dirCount, dirs.size(), dirOrder);
    if (facts.filter != 1)
        orderOf(facts.positions.data() + facts.dirCount, facts.items.size() - facts.dirCount,
                shownFilesLocked().size(), fileOrder);
}

long long FileSearchResults::bytesHeld() const {
    std::shared_lock<std::shared_mutex> locker(lock);
    // Each list is counted in whole pages of 4096 bytes: a list of 5000 bytes counts as 8192.
    const auto pages = [](std::size_t count) {
        const std::size_t bytes = count * sizeof(Item);
        return static_cast<long long>((bytes + 4095) / 4096 * 4096);
    };
    return pages(dirs.size()) + pages(files.size()) + pages(filteredFiles.size()) + namePool.bytesReserved() +
           pathPool.bytesReserved() + static_cast<long long>(sizeof(*this));
}
