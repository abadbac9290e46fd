#pragma once

#include "workspace/results/RowRecord.h"

#include <deque>
#include <memory>
#include <utility>

// The records of the result rows drawn most recently, keyed by row number, so that painting (which
// asks for every cell of every visible row again and again) reads the file system once per row.
// At most `limit` entries (100 unless the owner asks for more); the oldest go first. Row numbers name other
// items after a sort, a filter change, a rename or a removal: the owner clears the cache then.
class RowCache {
public:
    static constexpr int DefaultLimit = 100;

    explicit RowCache(bool enabled, int limit = DefaultLimit) : enabled(enabled), limit(limit) {}
    RowCache(const RowCache&) = delete;
    RowCache& operator=(const RowCache&) = delete;

    // Stores a copy in front; does not look for an older entry of the row (add only after a
    // failed `find`).
    void add(int row, const RowRecord& record);
    // The newest record of the row, null when there is none or the cache is disabled. Valid until
    // the next `add` or `clear`.
    RowRecord* find(int row);
    void clear() { entries.clear(); }
    int size() const { return static_cast<int>(entries.size()); }
    // Bytes the records hold, their texts included.
    long long bytesHeld() const;

private:
    std::deque<std::pair<int, std::unique_ptr<RowRecord>>> entries; // newest first
    bool enabled;
    int limit;
};
