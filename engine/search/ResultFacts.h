#pragma once

#include "engine/search/CategoryMatch.h"
#include "engine/search/ColumnType.h"
#include "engine/search/ResultItem.h"

#include <QString>
#include <atomic>
#include <functional>

// Items taken from a results store (FileSearchResults::takeSortItems and takeFilterItems) with
// what a sort or a category filter needs to know of each, worked out on any thread without the
// store's lock, so that the store's owner only puts the result in place
// (FileSearchResults::applyOrder and setTypeFilter):
//   a sort: the key of each item for a size or time column, read from the file system (times as
//           milliseconds since the epoch, a null time as the smallest number; a file that is gone
//           has size 0 and null times), then the order of each list and the lists in that order;
//   a filter: whether the category takes each file (its extension, or its execute bit), then the
//           list of the files it takes.
// Movable. The items' pointers stay valid as long as the store they were taken from.
class ResultFacts {
public:
    enum Purpose { Sort, Filter };

    ResultFacts();

    Purpose purpose = Sort;
    ColumnType column = ColumnType::Name; // a sort's column
    bool descending = false;
    int filter = 0;           // the store's filter for a sort, the new one for a filter
    CategoryMatch category;   // a filter's category
    quint64 layout = 0;       // the store's layout when the items were taken
    quint64 filesAdded = 0;   // files appended to the store before they were taken
    std::size_t dirCount = 0; // items [0, dirCount) are folders, the rest files
    ResultItems items;
    platform::MappedArray<qint64> values;     // one per item, filled by `read`
    platform::MappedArray<quint32> positions; // a sort's order: per list, the item each place takes
    ResultItems arrangedDirs;                 // what `arrange` makes of each list
    ResultItems arrangedFiles;
    std::function<qint64(const QString& fullPath, ColumnType column)> reader; // a sort's keys

    // The values come from the file system (a size or time column, a category with "+x").
    bool readsFileSystem() const;
    // Makes room for the values of the items added since the last call; values read are kept.
    void prepareValues();
    // Reads the values of the items in [from, to). Disjoint ranges may be read side by side once
    // `prepareValues` has made room. Stops early and answers false once `canceled` is set; adds
    // one to `done` per item read.
    bool read(std::size_t from, std::size_t to, const std::atomic<bool>* canceled = nullptr,
              std::atomic<qint64>* done = nullptr);
    // Works out the sort's order, by the values read for a size or time column, else by the texts
    // or the counts, and the lists in that order; or the filter's list. False once `canceled` is
    // set.
    bool arrange(const std::atomic<bool>* canceled = nullptr);
};
