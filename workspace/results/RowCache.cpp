#include "workspace/results/RowCache.h"

void RowCache::add(int row, const RowRecord& record) {
    if (!enabled)
        return;
    entries.emplace_front(row, std::make_unique<RowRecord>(record));
    while (entries.size() > static_cast<std::size_t>(limit))
        entries.pop_back();
}

RowRecord* RowCache::find(int row) {
    if (!enabled)
        return nullptr;
    for (const auto& entry : entries) {
        if (entry.first == row)
            return entry.second.get();
    }
    return nullptr;
}
