#include "engine/index/StringPool.h"

#include <climits>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t kFirstCapacity = 64;

// The table grows before it is three quarters full: linear probing stays short below that.
bool overLoaded(std::size_t used, std::size_t capacity) {
    return (used + 1) * 4 > capacity * 3;
}

// The smallest table that holds `count` strings below the load limit.
std::size_t capacityFor(std::size_t count) {
    std::size_t capacity = (count + 1) * 4 / 3 + 1;
    if (capacity < kFirstCapacity)
        capacity = kFirstCapacity;
    while (overLoaded(count, capacity))
        ++capacity;
    return capacity;
}

// The bytes up to the first NUL, if any: a copy is a C string and compares as one.
int textLength(const char* data, int length) {
    if (length < 0)
        throw std::bad_alloc();
    const void* nul = std::memchr(data, 0, std::size_t(length));
    return nul ? int(static_cast<const char*>(nul) - data) : length;
}

} // namespace

StringPool::StringPool() = default;

StringPool::~StringPool() {
    std::unique_lock<std::shared_mutex> locker(lock);
    table.release();
    allocator.freeBlocks();
}

const char* StringPool::find(const char* data, std::size_t length, std::uint32_t tag) const {
    if (capacity == 0)
        return nullptr;
    for (std::size_t i = slotOf(tag, capacity);; i = i + 1 == capacity ? 0 : i + 1) {
        const Slot slot = table[i];
        if (slot.tag == 0)
            return nullptr;
        if (slot.tag == tag) {
            const char* text = textAt(slot.place);
            // strncmp stops at the copy's NUL, so a shorter copy is never read past its end.
            if (std::strncmp(text, data, length) == 0 && text[length] == '\0')
                return text;
        }
    }
}

const char* StringPool::add(const char* data, std::size_t length, std::uint32_t tag) {
    if (overLoaded(used, capacity))
        rehash(capacity ? capacity * 2 : kFirstCapacity);
    if (length >= std::size_t(INT_MAX))
        throw std::bad_alloc();
    char* copy = allocator.allocate(static_cast<int>(length + 1));
    const int block = allocator.blockCount() - 1;
    // A place names its block in the bits above the offset: 4096 blocks of 1 MiB.
    if (block >= (1 << (32 - kOffsetBits)))
        throw std::bad_alloc();
    std::memcpy(copy, data, length);
    copy[length] = '\0';
    std::size_t i = slotOf(tag, capacity);
    while (table[i].tag != 0)
        i = i + 1 == capacity ? 0 : i + 1;
    table[i] =
        Slot{tag, std::uint32_t(block) << kOffsetBits | std::uint32_t(copy - allocator.blockStart(block))};
    ++used;
    return copy;
}

void StringPool::rehash(std::size_t newCapacity) {
    // Fresh pages of the system are zero: every slot starts empty.
    platform::MappedArray<Slot> fresh;
    if (!fresh.reserve(newCapacity) || !fresh.append(newCapacity))
        throw std::bad_alloc();
    for (std::size_t k = 0; k < capacity; ++k) {
        const Slot slot = table[k];
        if (slot.tag == 0)
            continue;
        std::size_t i = slotOf(slot.tag, newCapacity);
        while (fresh[i].tag != 0)
            i = i + 1 == newCapacity ? 0 : i + 1;
        fresh[i] = slot;
    }
    table = std::move(fresh);
    capacity = newCapacity;
}

const char* StringPool::intern(const char* text) {
    const std::size_t length = std::strlen(text);
    if (length >= std::size_t(INT_MAX))
        throw std::bad_alloc();
    return intern(text, static_cast<int>(length));
}

const char* StringPool::intern(const char* data, int length) {
    length = textLength(data, length);
    const std::uint32_t tag = tagOf(hash(data, length));
    {
        std::shared_lock<std::shared_mutex> locker(lock);
        if (const char* found = find(data, std::size_t(length), tag))
            return found;
    }
    std::unique_lock<std::shared_mutex> locker(lock);
    // Another thread may have added the same text between the two holdings.
    if (const char* found = find(data, std::size_t(length), tag))
        return found;
    return add(data, std::size_t(length), tag);
}

const char* StringPool::internLocked(const char* data, int length) {
    return internPrepared(prepare(data, length));
}

StringPool::Prepared StringPool::prepare(const char* data, int length) const {
    length = textLength(data, length);
    const std::uint32_t tag = tagOf(hash(data, length));
    if (capacity != 0)
        __builtin_prefetch(&table[slotOf(tag, capacity)]);
    return Prepared{data, length, tag};
}

const char* StringPool::internPrepared(const Prepared& text) {
    if (const char* found = find(text.data, std::size_t(text.length), text.tag))
        return found;
    return add(text.data, std::size_t(text.length), text.tag);
}

const char* StringPool::insert(const char* text, uint hash) {
    const std::size_t length = std::strlen(text);
    std::unique_lock<std::shared_mutex> locker(lock);
    return add(text, length, tagOf(hash));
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
    if (count <= 0)
        return;
    const std::size_t wanted = capacityFor(used + std::size_t(count));
    if (wanted > capacity)
        rehash(wanted);
}

void StringPool::fit() {
    std::unique_lock<std::shared_mutex> locker(lock);
    // Room for a tenth more before the table grows again; a table near that size stays.
    const std::size_t wanted = capacityFor(used + used / 10);
    if (wanted + wanted / 8 < capacity)
        rehash(wanted);
}

long long StringPool::bytesReserved() const {
    std::shared_lock<std::shared_mutex> locker(lock);
    return allocator.bytesReserved() + static_cast<long long>(capacity * sizeof(Slot));
}

int StringPool::count() const {
    std::shared_lock<std::shared_mutex> locker(lock);
    return static_cast<int>(used);
}
