#include "engine/search/FileSearchResults.h"

#include "engine/search/FileDetails.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

namespace {

QString joinPath(const char* path, const char* name) {
    QString result = QString::fromUtf8(path);
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    result += QString::fromUtf8(name);
    return result;
}

QByteArray joinPathBytes(const char* path, const QByteArray& name) {
    QByteArray result(path);
    if (!result.endsWith('/'))
        result += '/';
    result += name;
    return result;
}

// The text after the last "." in lower case; null when the name holds no ".".
QString extensionOf(const char* name) {
    const char* dot = std::strrchr(name, '.');
    return dot ? QString::fromUtf8(dot + 1).toLower() : QString();
}

// The text as QString::compare ignoring case sees it: each code point simply case-folded, so that
// plain code-unit order of the keys is that comparison's order.
QString foldedKey(const char* utf8) {
    QString text = QString::fromUtf8(utf8);
    ushort* units = reinterpret_cast<ushort*>(text.data());
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const ushort unit = units[i];
        if (QChar::isLowSurrogate(unit) && i > 0 && QChar::isHighSurrogate(units[i - 1]))
            units[i] = QChar::lowSurrogate(QChar::toCaseFolded(QChar::surrogateToUcs4(units[i - 1], unit)));
        else if (!QChar::isSurrogate(unit))
            units[i] = static_cast<ushort>(QChar::toCaseFolded(static_cast<uint>(unit)));
    }
    return text;
}

// Appends the key of a text to `buffer`: an ASCII text folded byte by byte (QChar::toCaseFolded
// and QString::toLower both map just A-Z there), any other as `key` makes it, so that a million
// ASCII names cost no string each.
template <typename Key>
void appendKey(const char* text, std::vector<ushort>& buffer, Key key) {
    const std::size_t start = buffer.size();
    for (const char* c = text; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte >= 0x80) {
            buffer.resize(start);
            const QString slow = key(text);
            buffer.insert(buffer.end(), slow.utf16(), slow.utf16() + slow.size());
            return;
        }
        buffer.push_back(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
    }
}

void appendNameKey(const char* name, std::vector<ushort>& buffer) {
    appendKey(name, buffer, foldedKey);
}

void appendTypeKey(const char* name, std::vector<ushort>& buffer) {
    if (const char* dot = std::strrchr(name, '.'))
        appendKey(dot + 1, buffer, [](const char* text) { return QString::fromUtf8(text).toLower(); });
}

// The rank of each text's key in code-unit order; equal keys share a rank. `keyOf` appends a text's
// key to the buffer. Each distinct pointer is decoded once (folder paths repeat, and so do names shared with
// the index), the keys are packed into one buffer, and the sort moves small records whose first eight code
// units settle most comparisons without touching the buffer.
template <typename KeyOf>
std::vector<qint64> textRanks(const std::vector<const char*>& texts, KeyOf keyOf) {
    const std::size_t n = texts.size();
    struct Key {
        quint64 head; // code units 0-3, the first in the high bits; 0 past the end
        quint64 next; // code units 4-7
        int start;
        int length;
        int slot;
    };
    // Open addressing on the pointer, no allocation per distinct text; the table doubles when half
    // full, so that a few distinct folder paths keep it small.
    int bits = 10;
    std::vector<std::pair<const char*, int>> slotOfPointer(std::size_t(1) << bits, {nullptr, -1});
    auto find = [&](const char* text) {
        const std::size_t mask = slotOfPointer.size() - 1;
        std::size_t probe = static_cast<std::size_t>(
            (reinterpret_cast<quint64>(text) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
        while (slotOfPointer[probe].first && slotOfPointer[probe].first != text)
            probe = (probe + 1) & mask;
        return probe;
    };
    std::vector<ushort> buffer;
    std::vector<Key> keys;
    std::vector<int> slotOfText(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t probe = find(texts[i]);
        if (slotOfPointer[probe].first) {
            slotOfText[i] = slotOfPointer[probe].second;
        } else {
            const std::size_t start = buffer.size();
            keyOf(texts[i], buffer);
            const int length = static_cast<int>(buffer.size() - start);
            quint64 packed[2] = {0, 0};
            for (int u = 0; u < 8; ++u)
                packed[u / 4] = (packed[u / 4] << 16) | (u < length ? buffer[start + u] : 0u);
            const int slot = static_cast<int>(keys.size());
            slotOfText[i] = slot;
            keys.push_back(Key{packed[0], packed[1], static_cast<int>(start), length, slot});
            slotOfPointer[probe] = {texts[i], slot};
            if (2 * keys.size() > slotOfPointer.size()) {
                std::vector<std::pair<const char*, int>> old(slotOfPointer.size() * 2, {nullptr, -1});
                old.swap(slotOfPointer);
                ++bits;
                for (const auto& entry : old) {
                    if (entry.first)
                        slotOfPointer[find(entry.first)] = entry;
                }
            }
        }
    }

    // Names hold no NUL, so equal heads mean equal first eight units (or an end within them).
    // The rest in code-unit order, compared inline: names that share their first eight units
    // (numbered files) are common, and a call per such comparison costs a quarter of the sort.
    const ushort* units = buffer.data();
    auto less = [units](const Key& a, const Key& b) {
        if (a.head != b.head)
            return a.head < b.head;
        if (a.next != b.next)
            return a.next < b.next;
        const int skipA = std::min(a.length, 8);
        const int skipB = std::min(b.length, 8);
        return std::lexicographical_compare(units + a.start + skipA, units + a.start + a.length,
                                            units + b.start + skipB, units + b.start + b.length);
    };
    std::sort(keys.begin(), keys.end(), less);
    std::vector<qint64> rankOfSlot(keys.size());
    qint64 rank = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0 && less(keys[i - 1], keys[i]))
            ++rank;
        rankOfSlot[keys[i].slot] = rank;
    }
    std::vector<qint64> ranks(n);
    for (std::size_t i = 0; i < n; ++i)
        ranks[i] = rankOfSlot[slotOfText[i]];
    return ranks;
}

// Drops the items at the given ascending, distinct indexes in one pass.
void eraseIndexes(std::vector<FileSearchResults::Item>& items, const std::vector<int>& indexes) {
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
    items.resize(out);
}

qint64 timeKey(const QDateTime& time) {
    return time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

FileSearchResults::FileSearchResults() : keyReader(&FileSearchResults::readFileKey) {}

FileSearchResults::~FileSearchResults() = default;

void FileSearchResults::addDir(const QString& name, const QString& path) {
    std::lock_guard<std::mutex> locker(lock);
    dirs.push_back(
        Item{namePool.intern(name.toUtf8().constData()), pathPool.intern(path.toUtf8().constData()), 0});
}

void FileSearchResults::addDir(const char* name, const QString& path) {
    std::lock_guard<std::mutex> locker(lock);
    dirs.push_back(Item{name, pathPool.intern(path.toUtf8().constData()), 0});
}

void FileSearchResults::addFile(const QString& name, const QString& path, int matchCount) {
    std::lock_guard<std::mutex> locker(lock);
    appendFileLocked(Item{namePool.intern(name.toUtf8().constData()),
                          pathPool.intern(path.toUtf8().constData()), matchCount});
}

void FileSearchResults::addFile(const char* name, const QString& path, int matchCount) {
    std::lock_guard<std::mutex> locker(lock);
    appendFileLocked(Item{name, pathPool.intern(path.toUtf8().constData()), matchCount});
}

const char* FileSearchResults::internPath(const char* utf8, int length) {
    return pathPool.intern(utf8, length);
}

void FileSearchResults::appendDirs(const Item* items, std::size_t count) {
    std::lock_guard<std::mutex> locker(lock);
    dirs.insert(dirs.end(), items, items + count);
}

void FileSearchResults::appendFiles(const Item* items, std::size_t count) {
    std::lock_guard<std::mutex> locker(lock);
    if (filter < 2) {
        files.insert(files.end(), items, items + count);
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        appendFileLocked(items[i]);
}

void FileSearchResults::appendFileLocked(const Item& item) {
    files.push_back(item);
    if (filter >= 2 && matchesTypeFilterLocked(item.name))
        filteredFiles.push_back(item);
}

void FileSearchResults::setTypeFilter(int newFilter, const QList<Category>& newCategories) {
    std::lock_guard<std::mutex> locker(lock);
    filter = newFilter;
    categories = newCategories;
    activeExtensions.clear();
    activeExtensionBytes.clear();
    filteredFiles.clear();
    if (filter < 2)
        return;
    if (filter - 2 < categories.size())
        activeExtensions = categories.at(filter - 2).second.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    for (const QString& extension : activeExtensions)
        activeExtensionBytes.push_back(extension.toUtf8());
    // After a sort the names lie scattered over the pool: each is fetched a few items ahead, so
    // that the walk over a million of them is not a million waits on memory.
    constexpr std::size_t ahead = 16;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i + ahead < files.size())
            __builtin_prefetch(files[i + ahead].name);
        if (matchesTypeFilterLocked(files[i].name))
            filteredFiles.push_back(files[i]);
    }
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
            return activeExtensions.contains(extensionOf(name));
        lowered[length++] = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
    }
    for (const QByteArray& active : activeExtensionBytes) {
        if (static_cast<std::size_t>(active.size()) == length &&
            std::memcmp(active.constData(), lowered, length) == 0)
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
        return joinPath(dirs[row].path, dirs[row].name);
    const Item& item = filter == 0 ? files[row - dirCount] : filteredFiles[row];
    if (matchCount)
        *matchCount = item.matchCount;
    return joinPath(item.path, item.name);
}

QString FileSearchResults::dirFullPath(int i) const {
    std::lock_guard<std::mutex> locker(lock);
    if (i < 0 || i >= static_cast<int>(dirs.size()))
        return QString();
    return joinPath(dirs[i].path, dirs[i].name);
}

QString FileSearchResults::fileFullPath(int i) const {
    std::lock_guard<std::mutex> locker(lock);
    const std::vector<Item>& shown = filter >= 2 ? filteredFiles : files;
    if (i < 0 || i >= static_cast<int>(shown.size()))
        return QString();
    return joinPath(shown[i].path, shown[i].name);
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
    eraseIndexes(dirs, dirIndexes);
    if (filter < 2) {
        eraseIndexes(files, fileIndexes);
        return;
    }
    // Each filtered item also leaves the full file list: its first item with the same pointers.
    QHash<QPair<const char*, const char*>, int> pending;
    for (int i : fileIndexes)
        ++pending[qMakePair(filteredFiles[i].name, filteredFiles[i].path)];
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
    const QByteArray utf8 = newName.toUtf8();
    const char* name = namePool.intern(utf8.constData());
    if (filter >= 2) {
        Item& item = filteredFiles[row];
        const int i = findFileLocked(item.name, item.path);
        if (i >= 0)
            files[i].name = name;
        item.name = name;
    } else if (row < static_cast<int>(dirs.size())) {
        Item& item = dirs[row];
        const QByteArray oldPath = joinPathBytes(item.path, QByteArray(item.name));
        const QByteArray newPath = joinPathBytes(item.path, utf8);
        item.name = name;
        renamePathsBelow(oldPath, newPath);
    } else {
        files[row - dirs.size()].name = name;
    }
}

// Every item held in `oldPath` or below it gets the same place under `newPath`.
void FileSearchResults::renamePathsBelow(const QByteArray& oldPath, const QByteArray& newPath) {
    QHash<const char*, const char*> renamed; // each distinct path is examined once
    auto update = [&](std::vector<Item>& items) {
        for (Item& item : items) {
            auto it = renamed.constFind(item.path);
            if (it == renamed.constEnd()) {
                const char* path = item.path;
                const std::size_t length = std::strlen(path);
                const auto oldLength = static_cast<std::size_t>(oldPath.size());
                if (length >= oldLength && std::memcmp(path, oldPath.constData(), oldLength) == 0 &&
                    (length == oldLength || path[oldLength] == '/')) {
                    const QByteArray moved = newPath + QByteArray(path + oldLength);
                    path = pathPool.intern(moved.constData());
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

void FileSearchResults::sort(ColumnType column, bool descending, std::vector<int>* dirOrder,
                             std::vector<int>* fileOrder) {
    std::lock_guard<std::mutex> locker(lock);
    for (std::vector<int>* order : {dirOrder, fileOrder}) {
        if (order)
            order->clear();
    }
    if (filter < 2)
        sortItems(dirs, column, descending, dirOrder);
    if (filter == 0)
        sortItems(files, column, descending, fileOrder);
    if (filter >= 2)
        sortItems(filteredFiles, column, descending, fileOrder);
}

// Reads every item's key once, as a 64-bit number (text keys become their rank among the distinct
// texts), so that no comparison touches the file system or decodes a string.
void FileSearchResults::sortItems(std::vector<Item>& items, ColumnType column, bool descending,
                                  std::vector<int>* order) {
    if (order) {
        order->resize(items.size());
        std::iota(order->begin(), order->end(), 0);
    }
    if (items.size() < 2)
        return;
    if (column == ColumnType::Name || column == ColumnType::Path || column == ColumnType::Type) {
        std::vector<const char*> texts;
        texts.reserve(items.size());
        for (const Item& item : items)
            texts.push_back(column == ColumnType::Path ? item.path : item.name);
        const std::vector<qint64> ranks =
            column == ColumnType::Type ? textRanks(texts, appendTypeKey) : textRanks(texts, appendNameKey);
        // Ranks are dense from 0, so the items are placed by counting, without comparisons.
        const qint64 top = *std::max_element(ranks.begin(), ranks.end());
        std::vector<std::size_t> next(static_cast<std::size_t>(top) + 2, 0);
        for (qint64 rank : ranks)
            ++next[static_cast<std::size_t>(descending ? top - rank : rank) + 1];
        for (std::size_t r = 1; r < next.size(); ++r)
            next[r] += next[r - 1];
        std::vector<Item> sorted(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::size_t to = next[static_cast<std::size_t>(descending ? top - ranks[i] : ranks[i])]++;
            sorted[to] = items[i];
            if (order)
                (*order)[to] = static_cast<int>(i);
        }
        items.swap(sorted);
        return;
    }

    struct Keyed {
        qint64 key;
        int from;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const qint64 key = column == ColumnType::Matches ? item.matchCount
                                                         : keyReader(joinPath(item.path, item.name), column);
        keyed.push_back(Keyed{key, static_cast<int>(i)});
    }

    if (descending)
        std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return b.key < a.key; });
    else
        std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<Item> sorted(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        sorted[i] = items[static_cast<std::size_t>(keyed[i].from)];
        if (order)
            (*order)[i] = keyed[i].from;
    }
    items.swap(sorted);
}
