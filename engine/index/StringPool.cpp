#include "engine/index/StringPool.h"

#include <cstring>

StringPool::StringPool()
    : index(/*bucket_count=*/0, std::hash<uint>(), std::equal_to<uint>(),
            BlockAllocatorAdapter<Entry>(allocator)) {}

StringPool::~StringPool() {
    std::unique_lock<std::shared_mutex> locker(lock);
    index.clear();
    allocator.freeBlocks();
}

const char* StringPool::intern(const char* text) {
    const int length = static_cast<int>(std::strlen(text));
    const uint key = hash(text, length);
    {
        std::shared_lock<std::shared_mutex> locker(lock);
        const auto range = index.equal_range(key);
        for (auto it = range.first; it != range.second; ++it) {
            if (std::strcmp(it->second, text) == 0)
                return it->second;
        }
    }
    return insert(text, key);
}

const char* StringPool::insert(const char* text, uint hash) {
    const std::size_t length = std::strlen(text);
    std::unique_lock<std::shared_mutex> locker(lock);
    char* copy = allocator.allocate(static_cast<int>(length + 1));
    std::memcpy(copy, text, length + 1);
    index.emplace(hash, copy);
    return copy;
}

uint StringPool::hash(const char* data, int length) {
    uint value = 0x811C9DC5u;
    for (int i = 0; i < length; ++i) {
        value *= 16777619u;
        value ^= static_cast<unsigned char>(data[i]);
    }
    return value;
}

void StringPool::reserve(int count) {
    std::unique_lock<std::shared_mutex> locker(lock);
    if (count > 0)
        index.reserve(index.size() + static_cast<std::size_t>(count));
}

long long StringPool::bytesReserved() const {
    std::shared_lock<std::shared_mutex> locker(lock);
    return allocator.bytesReserved() + static_cast<long long>(index.bucket_count() * sizeof(void*));
}
