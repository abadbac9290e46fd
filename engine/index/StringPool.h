#pragma once

#include "engine/index/BlockAllocator.h"

#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

// Interns UTF-8 strings. Every pointer returned is a NUL-terminated copy that stays valid and
// unchanged until the pool is destroyed; nothing is ever removed or moved. Strings and index nodes
// live in the pool's own block allocator. Look-ups run under the read lock, insertions under the
// write lock; the two are separate holdings, so two threads interning the same new text at once
// may both add a copy (both pointers stay valid; later look-ups return the first found). The
// pool's lock is the last one taken in the index's lock order and nothing is called under it.
class StringPool {
public:
    StringPool();
    ~StringPool();
    StringPool(const StringPool&) = delete;
    StringPool& operator=(const StringPool&) = delete;

    // The pooled copy of `text` (byte-exact), added when absent.
    const char* intern(const char* text);
    // Adds a copy of `text` under `hash` whether or not it is present.
    const char* insert(const char* text, uint hash);
    // 32-bit FNV-1 (multiply, then XOR) over `length` bytes.
    static uint hash(const char* data, int length);

    // Makes room in the index for `count` more strings, so that a bulk fill does not rehash.
    void reserve(int count);

    // Bytes the pool holds: blocks of strings and index nodes, and the index's bucket array.
    long long bytesReserved() const;

private:
    using Entry = std::pair<const uint, const char*>;
    // Keyed by the hash itself; equal keys are allowed. Nodes live in `allocator`.
    using Index = std::unordered_multimap<uint, const char*, std::hash<uint>, std::equal_to<uint>,
                                          BlockAllocatorAdapter<Entry>>;

    BlockAllocator allocator; // guarded by lock
    Index index;              // guarded by lock
    mutable std::shared_mutex lock;
};

using StringPoolPtr = std::shared_ptr<StringPool>;
