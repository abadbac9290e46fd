/*
 * Stores copies of row records newest first in a deque and finds them by a linear scan from the
 * front. A disabled cache stores nothing and finds nothing.
 */
#include "workspace/results/RowCache.h"

void RowCache::add(int row, const RowRecord& record) {
    if (!enabled)
        return;
    entries.emplace_front(row, std::make_unique<RowRecord>(record));
    // Trimming from the back drops the oldest entries first. With a limit of 100, the 101st add
    // removes the first record added.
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

long long RowCache::bytesHeld() const {
    long long bytes = 0;
    for (const auto& entry : entries) {
        const RowRecord& record = *entry.second;
        bytes += static_cast<long long>(sizeof(entry) + sizeof(RowRecord));
        // Each text counts its capacity at two bytes per UTF-16 unit.
        for (const QString* text : {&record.fullPath, &record.nameHtml, &record.typeText,
                                    &record.details.fileName, &record.details.dirPath})
            bytes += static_cast<long long>(text->capacity()) * 2;
    }
    return bytes;
}
