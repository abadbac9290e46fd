#pragma once

#include "engine/index/BlockAllocator.h"
#include "platform/MappedArray.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>

// Interns byte strings (names as the file system holds them). Every pointer returned is a
// NUL-terminated copy that stays valid and unchanged until the pool is destroyed; nothing is ever
// removed or moved. Strings live in the pool's own block allocator; the index is an
// open-addressing table (linear probing) of 8-byte slots, each a copy's hash and its place in the
// blocks (block and offset in 32 bits), so a look-up walks one contiguous probe sequence and an
// insertion allocates nothing but the copy (and, rarely, a doubled table). The table lies in
// pages of its own, which go back to the system whole when it is replaced. `intern` looks up
// under the read lock and, on a miss, searches again under the write lock before adding, so one
// text is stored once however many threads intern it at the same time. `insert` adds a copy
// whether or not the text is present; look-ups then return whichever equal copy comes first on
// its probe sequence. The pool's lock is the last one taken in the index's lock order and nothing
// is called under it. It holds up to 4 GiB of text (4096 blocks of 1 MiB).
class StringPool {
public:
    StringPool();
    ~StringPool();
    StringPool(const StringPool&) = delete;
    StringPool& operator=(const StringPool&) = delete;

    // The pooled copy of `text` (byte-exact), added when absent.
    const char* intern(const char* text);
    // The same for `length` bytes at `data` (no terminating NUL needed), up to the first NUL.
    const char* intern(const char* data, int length);
    // Adds a copy of `text` under `hash` whether or not it is present.
    const char* insert(const char* text, uint hash);
    // 32-bit FNV-1 (multiply, then XOR) over `length` bytes.
    static uint hash(const char* data, int length);

    // Makes room in the index for `count` more strings, so that a bulk fill does not rehash.
    void reserve(int count);
    // Shrinks the index to what the strings stored need, with a little room to grow: after a bulk
    // fill, which may have doubled it (or reserved it) for more than came.
    void fit();

    // A text whose look-up has begun: its bytes (up to the first NUL) and its tag.
    struct Prepared {
        const char* data;
        int length;
        std::uint32_t tag;
    };

    // Holds the pool's write lock for its lifetime and interns without taking it per string: for
    // bulk fills (a database file's names), in runs short enough not to stall other writers.
    class Batch {
    public:
        explicit Batch(StringPool& pool) : pool(pool), locker(pool.lock) {}
        const char* intern(const char* data, int length) { return pool.internLocked(data, length); }
        // Hashes a text and starts fetching the place of the index where its look-up begins, so
        // that the look-ups of a run of texts prepared ahead overlap their waits on memory. The
        // bytes must stay in place until `intern` of the result.
        Prepared prepare(const char* data, int length) const { return pool.prepare(data, length); }
        const char* intern(const Prepared& text) { return pool.internPrepared(text); }

    private:
        StringPool& pool;
        std::unique_lock<std::shared_mutex> locker;
    };

    // Bytes the pool holds: blocks of strings and the index's table.
    long long bytesReserved() const;
    // Strings stored.
    int count() const;

private:
    // One place of the index: the copy's tag and where it lies. Tag 0 marks an empty slot.
    struct Slot {
        std::uint32_t tag;
        std::uint32_t place; // block number in the high bits, offset in the low `kOffsetBits`
    };
    static constexpr int kOffsetBits = 20;
    // A slot's tag is the string's hash with 0 replaced by 1.
    static std::uint32_t tagOf(uint hash) { return hash ? hash : 1u; }
    const char* textAt(std::uint32_t place) const {
        return allocator.blockStart(int(place >> kOffsetBits)) + (place & ((1u << kOffsetBits) - 1));
    }
    // The first slot of `tag`'s probe sequence: the mixed tag scaled onto [0, capacity), so that
    // the table may have any size (a reserved table is sized to its fill, not to a power of two).
    static std::size_t slotOf(std::uint32_t tag, std::size_t capacity) {
        return std::size_t((std::uint64_t(tag * 0x9E3779B9u) * capacity) >> 32);
    }
    // The stored copy equal to `length` bytes at `data` under `tag`, or null. Call under the lock.
    const char* find(const char* data, std::size_t length, std::uint32_t tag) const;
    const char* add(const char* data, std::size_t length, std::uint32_t tag);
    const char* internLocked(const char* data, int length);
    Prepared prepare(const char* data, int length) const;
    const char* internPrepared(const Prepared& text);
    void rehash(std::size_t capacity);

    BlockAllocator allocator;          // guarded by lock
    platform::MappedArray<Slot> table; // guarded by lock; capacity entries
    std::size_t capacity = 0;          // guarded by lock; slots in the table
    std::size_t used = 0;              // guarded by lock
    mutable std::shared_mutex lock;
};

using StringPoolPtr = std::shared_ptr<StringPool>;
