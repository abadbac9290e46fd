/*
 * Fills in a value for each taken item and builds the arranged lists from those values.
 * `prepareValues` and `read` must come before `arrange` for a filter or a file-system sort,
 * because `arrange` then indexes `values` for every item. A sort orders folders and files as two
 * separate lists through `ItemOrder`, each in its own slice of `positions`, while a filter keeps
 * the files whose value is nonzero.
 */
#include "engine/search/ResultFacts.h"

#include "engine/search/FileSearchResults.h"
#include "engine/search/ItemOrder.h"

#include <algorithm>

ResultFacts::ResultFacts() {
    // Tables of a large result, each filled in one go.
    items.useLargePages();
    values.useLargePages();
    positions.useLargePages();
    arrangedDirs.useLargePages();
    arrangedFiles.useLargePages();
}

bool ResultFacts::readsFileSystem() const {
    return purpose == Sort ? FileSearchResults::readsFileSystem(column) : category.takesExecutables();
}

// New items get a zero until they are read. With 10 values and 15 items, 5 zeros are appended and
// the first 10 are kept; with fewer items than values, the surplus is dropped.
void ResultFacts::prepareValues() {
    const std::size_t have = values.size();
    if (items.size() > have)
        std::fill_n(mappedRoom(values, items.size() - have), items.size() - have, qint64(0));
    else
        values.truncate(items.size());
}

bool ResultFacts::read(std::size_t from, std::size_t to, const std::atomic<bool>* canceled,
                       std::atomic<qint64>* done) {
    // A range reaching past the prepared values is cut short, so `to` may be any upper bound.
    to = std::min(to, std::min(items.size(), values.size()));
    for (std::size_t i = from; i < to; ++i) {
        if (canceled && canceled->load(std::memory_order_relaxed))
            return false;
        const ResultItem& item = items[i];
        if (purpose == Filter)
            values[i] = category.takes(item);
        else
            values[i] = reader(FileSearchResults::fullPathOf(item), column);
        if (done)
            done->fetch_add(1, std::memory_order_relaxed);
    }
    return true;
}

bool ResultFacts::arrange(const std::atomic<bool>* canceled) {
    // Earlier outputs are dropped first, so a cancelled sort returns with both lists empty rather
    // than stale.
    arrangedDirs.release();
    arrangedFiles.release();
    positions.release();
    const std::size_t n = items.size();
    // A filter keeps the items' own order and never checks `canceled`; `arrangedDirs` stays empty.
    if (purpose == Filter) {
        for (std::size_t i = 0; i < n; ++i) {
            if (values[i] != 0)
                mappedRoom(arrangedFiles, 1)[0] = items[i];
        }
        return true;
    }
    if (n == 0)
        return true;
    quint32* order = mappedRoom(positions, n);
    const bool byValues = FileSearchResults::readsFileSystem(column) || column == ColumnType::Matches;
    platform::MappedArray<qint64> counts;
    counts.useLargePages();
    // Counts are copied into 64-bit keys, so the match column sorts by the same numeric path as
    // sizes and times.
    if (column == ColumnType::Matches) {
        qint64* count = mappedRoom(counts, n);
        for (std::size_t i = 0; i < n; ++i)
            count[i] = items[i].matchCount;
    }
    const qint64* keys = column == ColumnType::Matches ? counts.data() : values.data();
    platform::MappedArray<const char*> texts;
    texts.useLargePages();
    if (!byValues) {
        const char** text = mappedRoom(texts, n);
        for (std::size_t i = 0; i < n; ++i)
            text[i] = column == ColumnType::Path ? items[i].path : items[i].name;
    }
    const ItemOrder::TextKind kind = column == ColumnType::Path   ? ItemOrder::Path
                                     : column == ColumnType::Type ? ItemOrder::Type
                                                                  : ItemOrder::Name;
    // Folders and files are two lists, each in an order of its own.
    const std::pair<std::size_t, std::size_t> parts[] = {{0, dirCount}, {dirCount, n - dirCount}};
    // With 5 items and dirCount 2, folders sort into order[0..1] and files into order[2..4]; each
    // place counts from its own list's first item, just as `gather` reads it.
    for (const auto& [first, count] : parts) {
        const bool done =
            byValues
                ? ItemOrder::byValues(keys + first, count, descending, order + first, canceled)
                : ItemOrder::byText(texts.data() + first, count, kind, descending, order + first, canceled);
        if (!done)
            return false;
    }
    // The keys are freed before the lists are gathered, so the two are never held at once.
    texts.release();
    counts.release();
    for (int part = 0; part < 2; ++part) {
        const auto [first, count] = parts[part];
        ResultItem* out = mappedRoom(part == 0 ? arrangedDirs : arrangedFiles, count);
        ItemOrder::gather(items.data() + first, order + first, count, out);
    }
    return true;
}
