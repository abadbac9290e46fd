#include "engine/search/FileSearchResults.h"

#include "engine/search/FileDetails.h"
#include "engine/search/ItemOrder.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

const QString FileSearchResults::ExecuteBitEntry = QStringLiteral("+x");

namespace {

using Items = platform::MappedArray<FileSearchResults::Item>;

// Room for `count` more values, or std::bad_alloc as a vector would raise.
template <typename T>
T* appendRoom(platform::MappedArray<T>& array, std::size_t count) {
    T* slot = array.append(count);
    if (slot == nullptr && count != 0)
        throw std::bad_alloc();
    return slot;
}

template <typename T>
void appendValues(platform::MappedArray<T>& array, const T* values, std::size_t count) {
    if (count != 0)
        std::memcpy(static_cast<void*>(appendRoom(array, count)), values, count * sizeof(T));
}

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

// The text after the last "." in lower case; null when the name holds no ".".
QString extensionOf(const char* name) {
    const char* dot = std::strrchr(name, '.');
    return dot ? QFile::decodeName(QByteArray(dot + 1)).toLower() : QString();
}

// Drops the items at the given ascending, distinct indexes in one pass.
void eraseIndexes(Items& items, const std::vector<int>& indexes) {
    if (indexes.empty())
        return;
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
    return time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

// Puts the first `count` items in the order `from` gives (position i takes the item at from[i]),
// through a new mapping; the items after them keep their places. `order` gets the same for every
// position.
void permute(Items& items, const quint32* from, std::size_t count, std::vector<int>* order) {
    if (order) {
        order->resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            (*order)[i] = i < count ? int(from[i]) : int(i);
    }
    if (count == 0)
        return;
    Items sorted;
    FileSearchResults::Item* out = appendRoom(sorted, items.size());
    for (std::size_t i = 0; i < count; ++i)
        out[i] = items[from[i]];
    for (std::size_t i = count; i < items.size(); ++i)
        out[i] = items[i];
    items = std::move(sorted);
}

} // namespace

using Item = FileSearchResults::Item;

FileSearchResults::FileSearchResults() : keyReader(&FileSearchResults::readFileKey) {}

FileSearchResults::~FileSearchResults() = default;

void FileSearchResults::addDir(const QString& name, const QString& path) {
    const QByteArray nameBytes = QFile::encodeName(name);
    const QByteArray pathBytes = QFile::encodeName(path);
    std::lock_guard<std::mutex> locker(lock);
    appendRoom(dirs, 1)[0] = Item{namePool.intern(nameBytes.constData(), nameBytes.size()),
                                  pathPool.intern(pathBytes.constData(), pathBytes.size()), 0};
}

void FileSearchResults::addDir(const char* name, const QString& path) {
    const QByteArray pathBytes = QFile::encodeName(path);
    std::lock_guard<std::mutex> locker(lock);
    appendRoom(dirs, 1)[0] = Item{name, pathPool.intern(pathBytes.constData(), pathBytes.size()), 0};
}

void FileSearchResults::addFile(const QString& name, const QString& path, int matchCount) {
    const QByteArray nameBytes = QFile::encodeName(name);
    const QByteArray pathBytes = QFile::encodeName(path);
    Item item{nullptr, pathPool.intern(pathBytes.constData(), pathBytes.size()), matchCount};
    {
        std::lock_guard<std::mutex> locker(lock);
        item.name = namePool.intern(nameBytes.constData(), nameBytes.size());
    }
    appendFiles(&item, 1);
}

void FileSearchResults::addFile(const char* name, const QString& path, int matchCount) {
    const QByteArray pathBytes = QFile::encodeName(path);
    const Item item{name, pathPool.intern(pathBytes.constData(), pathBytes.size()), matchCount};
    appendFiles(&item, 1);
}

const char* FileSearchResults::internPath(const char* bytes, int length) {
    return pathPool.intern(bytes, length);
}

void FileSearchResults::appendDirs(const Item* items, std::size_t count) {
    std::lock_guard<std::mutex> locker(lock);
    appendValues(dirs, items, count);
}

void FileSearchResults::appendFiles(const Item* items, std::size_t count) {
    if (!checksExecuteBits.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> locker(lock);
        if (!active.executables) {
            appendValues(files, items, count);
            filesAdded += count;
            if (filter >= 2) {
                for (std::size_t i = 0; i < count; ++i) {
                    if (matchesTypeFilterLocked(items[i].name))
                        appendRoom(filteredFiles, 1)[0] = items[i];
                }
            }
            return;
        }
    }
    appendCheckedFiles(items, count);
}

// The execute bits are read between two holdings of the lock; a filter changed meanwhile has them
// read again for the new one.
void FileSearchResults::appendCheckedFiles(const Item* items, std::size_t count) {
    std::vector<char> taken(count);
    for (;;) {
        ExtensionTest test;
        {
            std::lock_guard<std::mutex> locker(lock);
            test = active;
            if (!test.executables) {
                appendValues(files, items, count);
                filesAdded += count;
                for (std::size_t i = 0; i < count && filter >= 2; ++i) {
                    if (matchesTypeFilterLocked(items[i].name))
                        appendRoom(filteredFiles, 1)[0] = items[i];
                }
                return;
            }
        }
        for (std::size_t i = 0; i < count; ++i)
            taken[i] = matchesExtensions(items[i].name, test.extensions, test.extensionBytes) ||
                       hasExecuteBit(fullPathOf(items[i]));
        std::lock_guard<std::mutex> locker(lock);
        if (active.generation != test.generation)
            continue;
        appendValues(files, items, count);
        filesAdded += count;
        for (std::size_t i = 0; i < count; ++i) {
            if (taken[i])
                appendRoom(filteredFiles, 1)[0] = items[i];
        }
        return;
    }
}

void FileSearchResults::appendFileLocked(const Item& item) {
    appendRoom(files, 1)[0] = item;
    ++filesAdded;
    if (filter >= 2 && matchesTypeFilterLocked(item.name))
        appendRoom(filteredFiles, 1)[0] = item;
}

bool FileSearchResults::takesExecutables(int filter, const QList<Category>& categories) {
    return filter >= 2 && filter - 2 < categories.size() &&
           categories.at(filter - 2).second.split(QLatin1Char(';')).contains(ExecuteBitEntry);
}

void FileSearchResults::activateFilterLocked(int newFilter, const QList<Category>& newCategories) {
    filter = newFilter;
    categories = newCategories;
    ++layout;
    ++active.generation;
    active.extensions.clear();
    active.extensionBytes.clear();
    active.executables = false;
    filteredFiles.release();
    if (filter >= 2 && filter - 2 < categories.size()) {
        for (const QString& entry :
             categories.at(filter - 2).second.split(QLatin1Char(';'), Qt::KeepEmptyParts)) {
            if (entry == ExecuteBitEntry) {
                active.executables = true;
                continue;
            }
            active.extensions.append(entry);
            active.extensionBytes.push_back(QFile::encodeName(entry));
        }
    }
    checksExecuteBits.store(active.executables, std::memory_order_release);
}

void FileSearchResults::setTypeFilter(int newFilter, const QList<Category>& newCategories) {
    if (takesExecutables(newFilter, newCategories)) {
        Facts facts;
        do {
            const std::size_t read = facts.values.size();
            takeExecuteBitItems(newFilter, newCategories, &facts);
            prepareValues(&facts);
            readFacts(&facts, read, facts.items.size());
        } while (!setTypeFilter(newFilter, newCategories, facts));
        return;
    }
    std::lock_guard<std::mutex> locker(lock);
    activateFilterLocked(newFilter, newCategories);
    if (filter < 2)
        return;
    // After a sort the names lie scattered over the pool: each is fetched a few items ahead, so
    // that the walk over a million of them is not a million waits on memory.
    constexpr std::size_t ahead = 16;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i + ahead < files.size())
            __builtin_prefetch(files[i + ahead].name);
        if (matchesTypeFilterLocked(files[i].name))
            appendRoom(filteredFiles, 1)[0] = files[i];
    }
}

void FileSearchResults::takeExecuteBitItems(int newFilter, const QList<Category>& newCategories,
                                            Facts* facts) const {
    // The extensions of that category, as the filter will test them.
    QStringList extensions;
    std::vector<QByteArray> extensionBytes;
    if (newFilter >= 2 && newFilter - 2 < newCategories.size()) {
        for (const QString& entry : newCategories.at(newFilter - 2).second.split(QLatin1Char(';'))) {
            if (entry != ExecuteBitEntry) {
                extensions.append(entry);
                extensionBytes.push_back(QFile::encodeName(entry));
            }
        }
    }
    std::lock_guard<std::mutex> locker(lock);
    // Facts of the same filter read before: only the files appended since are added. They are the
    // last ones of the list, as removals keep the order of the rest.
    const bool more = facts->column == ColumnType::Type && facts->filter == newFilter &&
                      facts->values.size() == facts->items.size() && facts->filesAdded <= filesAdded &&
                      filesAdded - facts->filesAdded <= files.size() && !facts->items.empty();
    std::size_t first = 0;
    if (more) {
        first = files.size() - std::size_t(filesAdded - facts->filesAdded);
    } else {
        facts->items.release();
        facts->values.release();
        facts->column = ColumnType::Type;
        facts->dirCount = 0;
        facts->filter = newFilter;
        facts->reader = keyReader;
    }
    facts->layout = layout;
    facts->filesAdded = filesAdded;
    for (std::size_t i = first; i < files.size(); ++i) {
        if (!matchesExtensions(files[i].name, extensions, extensionBytes))
            appendRoom(facts->items, 1)[0] = files[i];
    }
}

bool FileSearchResults::setTypeFilter(int newFilter, const QList<Category>& newCategories,
                                      const Facts& executeBits) {
    // The executables among the items read, found again by their very pointers.
    std::vector<std::pair<const char*, const char*>> executables;
    for (std::size_t i = 0; i < executeBits.items.size() && i < executeBits.values.size(); ++i) {
        if (executeBits.values[i] != 0)
            executables.emplace_back(executeBits.items[i].name, executeBits.items[i].path);
    }
    std::sort(executables.begin(), executables.end());
    std::lock_guard<std::mutex> locker(lock);
    if (filesAdded != executeBits.filesAdded)
        return false;
    activateFilterLocked(newFilter, newCategories);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Item& item = files[i];
        if (matchesTypeFilterLocked(item.name) ||
            std::binary_search(executables.begin(), executables.end(), std::make_pair(item.name, item.path)))
            appendRoom(filteredFiles, 1)[0] = item;
    }
    return true;
}

int FileSearchResults::typeFilter() const {
    std::lock_guard<std::mutex> locker(lock);
    return filter;
}

bool FileSearchResults::matchesTypeFilter(const char* name) const {
    std::lock_guard<std::mutex> locker(lock);
    return matchesTypeFilterLocked(name);
}

bool FileSearchResults::matchesTypeFilterLocked(const char* name) const {
    return matchesExtensions(name, active.extensions, active.extensionBytes);
}

bool FileSearchResults::matchesExtensions(const char* name, const QStringList& extensions,
                                          const std::vector<QByteArray>& extensionBytes) {
    const char* dot = std::strrchr(name, '.');
    if (!dot)
        return false;
    // An ASCII extension, lower-cased as QString::toLower would, compared byte for byte; a
    // filter switch over a million names then decodes none of them.
    char lowered[32];
    std::size_t length = 0;
    for (const char* c = dot + 1; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte >= 0x80 || length == sizeof(lowered))
            return extensions.contains(extensionOf(name));
        lowered[length++] = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
    }
    for (const QByteArray& extension : extensionBytes) {
        if (static_cast<std::size_t>(extension.size()) == length &&
            std::memcmp(extension.constData(), lowered, length) == 0)
            return true;
    }
    return false;
}

int FileSearchResults::count() const {
    std::lock_guard<std::mutex> locker(lock);
    return countLocked();
}

int FileSearchResults::countLocked() const {
    if (filter == 0)
        return static_cast<int>(dirs.size() + files.size());
    if (filter == 1)
        return static_cast<int>(dirs.size());
    return static_cast<int>(filteredFiles.size());
}

int FileSearchResults::totalCount() const {
    std::lock_guard<std::mutex> locker(lock);
    return static_cast<int>(dirs.size() + files.size());
}

FileSearchResults::Counts FileSearchResults::counts() const {
    std::lock_guard<std::mutex> locker(lock);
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
    std::lock_guard<std::mutex> locker(lock);
    return filter < 2 && row >= 0 && row < static_cast<int>(dirs.size());
}

QString FileSearchResults::fullPathOf(const Item& item) {
    return QFile::decodeName(joinPathBytes(item.path, item.name));
}

QString FileSearchResults::fullPath(int row, int* matchCount) const {
    std::lock_guard<std::mutex> locker(lock);
    return fullPathLocked(row, matchCount);
}

QString FileSearchResults::shownFullPath(int row, int dirsShown, int* matchCount) const {
    std::lock_guard<std::mutex> locker(lock);
    return fullPathLocked(storeRowLocked(row, dirsShown), matchCount);
}

int FileSearchResults::storeRowLocked(int row, int dirsShown) const {
    if (row < 0)
        return -1;
    if (filter != 0 || row < dirsShown)
        return row;
    return row - dirsShown + static_cast<int>(dirs.size());
}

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
    std::lock_guard<std::mutex> locker(lock);
    if (i < 0 || i >= static_cast<int>(dirs.size()))
        return QString();
    return fullPathOf(dirs[std::size_t(i)]);
}

QString FileSearchResults::fileFullPath(int i) const {
    std::lock_guard<std::mutex> locker(lock);
    const Items& shown = shownFilesLocked();
    if (i < 0 || i >= static_cast<int>(shown.size()))
        return QString();
    return fullPathOf(shown[std::size_t(i)]);
}

void FileSearchResults::takeRows(platform::MappedArray<Item>* rows) const {
    rows->release();
    std::lock_guard<std::mutex> locker(lock);
    if (filter < 2)
        appendValues(*rows, dirs.data(), dirs.size());
    if (filter != 1) {
        const Items& shown = shownFilesLocked();
        appendValues(*rows, shown.data(), shown.size());
    }
}

int FileSearchResults::findFile(const char* name, const char* path) const {
    std::lock_guard<std::mutex> locker(lock);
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
    std::lock_guard<std::mutex> locker(lock);
    removeLocked(rows);
}

void FileSearchResults::removeShown(const QList<int>& rows, int dirsShown) {
    std::lock_guard<std::mutex> locker(lock);
    QList<int> storeRows;
    storeRows.reserve(rows.size());
    for (int row : rows)
        storeRows.append(storeRowLocked(row, dirsShown));
    removeLocked(storeRows);
}

// One pass over each list, so that removing many rows of a large result costs no more than one.
void FileSearchResults::removeLocked(const QList<int>& rows) {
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
    ++layout;
    eraseIndexes(dirs, dirIndexes);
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
    std::lock_guard<std::mutex> locker(lock);
    renameLocked(row, newName);
}

void FileSearchResults::renameShown(int row, int dirsShown, const QString& newName) {
    std::lock_guard<std::mutex> locker(lock);
    renameLocked(storeRowLocked(row, dirsShown), newName);
}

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
                if (length >= oldLength && std::memcmp(path, oldPath.constData(), oldLength) == 0 &&
                    (length == oldLength || path[oldLength] == '/')) {
                    const QByteArray moved = newPath + QByteArray(path + oldLength);
                    path = pathPool.intern(moved.constData(), moved.size());
                }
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
    std::lock_guard<std::mutex> locker(lock);
    keyReader = reader ? std::move(reader) : KeyReader(&FileSearchResults::readFileKey);
}

qint64 FileSearchResults::readFileKey(const QString& fullPath, ColumnType column) {
    const QFileInfo info(fullPath);
    switch (column) {
    case ColumnType::Size:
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

void FileSearchResults::takeSortItems(ColumnType column, bool descending, Facts* facts) const {
    facts->items.release();
    facts->values.release();
    facts->positions.release();
    facts->column = column;
    facts->sorting = true;
    facts->descending = descending;
    std::lock_guard<std::mutex> locker(lock);
    facts->layout = layout;
    facts->filesAdded = filesAdded;
    facts->filter = filter;
    facts->reader = keyReader;
    facts->dirCount = filter < 2 ? dirs.size() : 0;
    if (filter < 2)
        appendValues(facts->items, dirs.data(), dirs.size());
    if (filter != 1) {
        const Items& shown = shownFilesLocked();
        appendValues(facts->items, shown.data(), shown.size());
    }
}

void FileSearchResults::prepareValues(Facts* facts) {
    const std::size_t have = facts->values.size();
    if (facts->items.size() > have)
        std::fill_n(appendRoom(facts->values, facts->items.size() - have), facts->items.size() - have,
                    qint64(0));
    else
        facts->values.truncate(facts->items.size());
}

bool FileSearchResults::readFacts(Facts* facts, std::size_t from, std::size_t to,
                                  const std::atomic<bool>* canceled, std::atomic<qint64>* done) {
    to = std::min(to, std::min(facts->items.size(), facts->values.size()));
    const bool executeBits = facts->column == ColumnType::Type;
    for (std::size_t i = from; i < to; ++i) {
        if (canceled && canceled->load(std::memory_order_relaxed))
            return false;
        const QString path = fullPathOf(facts->items[i]);
        facts->values[i] = executeBits ? qint64(hasExecuteBit(path)) : facts->reader(path, facts->column);
        if (done)
            done->fetch_add(1, std::memory_order_relaxed);
    }
    return true;
}

bool FileSearchResults::orderFacts(Facts* facts, const std::atomic<bool>* canceled) {
    const std::size_t n = facts->items.size();
    facts->positions.release();
    if (n == 0)
        return true;
    quint32* positions = appendRoom(facts->positions, n);
    const bool byValues = readsFileSystem(facts->column) || facts->column == ColumnType::Matches;
    platform::MappedArray<qint64> counts;
    if (facts->column == ColumnType::Matches) {
        qint64* values = appendRoom(counts, n);
        for (std::size_t i = 0; i < n; ++i)
            values[i] = facts->items[i].matchCount;
    }
    const qint64* values = facts->column == ColumnType::Matches ? counts.data() : facts->values.data();
    platform::MappedArray<const char*> texts;
    if (!byValues) {
        const char** text = appendRoom(texts, n);
        for (std::size_t i = 0; i < n; ++i)
            text[i] = facts->column == ColumnType::Path ? facts->items[i].path : facts->items[i].name;
    }
    const ItemOrder::TextKind kind = facts->column == ColumnType::Path   ? ItemOrder::Path
                                     : facts->column == ColumnType::Type ? ItemOrder::Type
                                                                         : ItemOrder::Name;
    // Folders and files are two lists, each ordered on its own.
    for (const auto& [first, count] :
         {std::pair{std::size_t(0), facts->dirCount}, std::pair{facts->dirCount, n - facts->dirCount}}) {
        const bool done = byValues ? ItemOrder::byValues(values + first, count, facts->descending,
                                                         positions + first, canceled)
                                   : ItemOrder::byText(texts.data() + first, count, kind, facts->descending,
                                                       positions + first, canceled);
        if (!done) {
            facts->positions.release();
            return false;
        }
    }
    return true;
}

bool FileSearchResults::applyOrder(const Facts& facts, std::vector<int>* dirOrder,
                                   std::vector<int>* fileOrder) {
    std::lock_guard<std::mutex> locker(lock);
    if (facts.layout != layout || facts.filter != filter || facts.positions.size() != facts.items.size())
        return false;
    ++layout;
    for (std::vector<int>* order : {dirOrder, fileOrder}) {
        if (order)
            order->clear();
    }
    if (filter < 2)
        permute(dirs, facts.positions.data(), facts.dirCount, dirOrder);
    if (filter != 1)
        permute(shownFilesLocked(), facts.positions.data() + facts.dirCount,
                facts.items.size() - facts.dirCount, fileOrder);
    return true;
}

void FileSearchResults::sort(ColumnType column, bool descending, std::vector<int>* dirOrder,
                             std::vector<int>* fileOrder) {
    // The order is worked out without the lock; rows sorted, filtered or removed meanwhile have it
    // worked out again.
    Facts facts;
    do {
        takeSortItems(column, descending, &facts);
        if (readsFileSystem(column)) {
            prepareValues(&facts);
            readFacts(&facts, 0, facts.items.size());
        }
        orderFacts(&facts);
    } while (!applyOrder(facts, dirOrder, fileOrder));
}

long long FileSearchResults::bytesHeld() const {
    std::lock_guard<std::mutex> locker(lock);
    const auto pages = [](std::size_t count) {
        const std::size_t bytes = count * sizeof(Item);
        return static_cast<long long>((bytes + 4095) / 4096 * 4096);
    };
    return pages(dirs.size()) + pages(files.size()) + pages(filteredFiles.size()) + namePool.bytesReserved() +
           pathPool.bytesReserved() + static_cast<long long>(sizeof(*this));
}
