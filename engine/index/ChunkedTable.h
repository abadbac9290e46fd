#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

// An ordered table of small records with unique keys, stored as sorted chunks of up to
// `ChunkCapacity` records and a directory of the chunks' first keys: a flat form of an ordered
// map for millions of entries. A record costs its own size (no nodes, no pointers), a look-up is
// two binary searches, a walk in key order reads the chunks one after the other, and an insertion
// moves at most one chunk's records (a full chunk is split in two). Records added in ascending
// key order fill chunks to the brim; a chunk left empty by erasures goes away.
//
// `Record` is trivially copyable and provides `Key key() const` (a type ordered by `<`),
// `static constexpr int SummaryWords` and `static void mark(const Record&, std::uint64_t* bits)`,
// which sets the record's bits in its chunk's summary of that many words; summaries only gain
// bits until the chunk is split or rebuilt, so a clear bit proves that no record of the chunk has
// it. Not locked: the owner serialises writers against readers.
template <typename Record>
class ChunkedTable {
    static_assert(std::is_trivially_copyable<Record>::value, "records are moved by memmove");

public:
    using Key = decltype(std::declval<const Record&>().key());
    static constexpr int ChunkCapacity = 256;

    struct Chunk {
        int count = 0;
        std::uint64_t summary[Record::SummaryWords] = {};
        Record records[ChunkCapacity];

        Key firstKey() const { return records[0].key(); }
        // Index of the first record whose key is not below `key`.
        int lowerBound(const Key& key) const {
            return int(std::lower_bound(records, records + count, key,
                                        [](const Record& r, const Key& k) { return r.key() < k; }) -
                       records);
        }
        void addMarks(const Record& record) { Record::mark(record, summary); }
        void rebuildSummary() {
            std::fill(summary, summary + Record::SummaryWords, std::uint64_t(0));
            for (int i = 0; i < count; ++i)
                Record::mark(records[i], summary);
        }
    };

    // A place in the table: a chunk and a record of it; `chunk == chunkCount()` is the end.
    struct Position {
        std::size_t chunk = 0;
        int index = 0;
    };

    ChunkedTable() = default;
    ChunkedTable(const ChunkedTable&) = delete;
    ChunkedTable& operator=(const ChunkedTable&) = delete;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    std::size_t chunkCount() const { return m_chunks.size(); }
    const Chunk& chunk(std::size_t i) const { return *m_chunks[i]; }

    void clear() {
        m_chunks.clear();
        m_chunks.shrink_to_fit();
        m_firstKeys.clear();
        m_firstKeys.shrink_to_fit();
        m_size = 0;
    }

    const Record* find(const Key& key) const {
        if (m_chunks.empty())
            return nullptr;
        const Chunk& c = *m_chunks[chunkOf(key)];
        const int i = c.lowerBound(key);
        return i < c.count && !(key < c.records[i].key()) ? &c.records[i] : nullptr;
    }
    Record* find(const Key& key) {
        return const_cast<Record*>(static_cast<const ChunkedTable*>(this)->find(key));
    }

    // The first record whose key is not below `key`.
    Position lowerBound(const Key& key) const {
        if (m_chunks.empty())
            return {0, 0};
        const std::size_t c = chunkOf(key);
        const int i = m_chunks[c]->lowerBound(key);
        if (i < m_chunks[c]->count)
            return {c, i};
        return {c + 1, 0};
    }

    // Stores `record`, replacing one with its key. Returns the record replaced (by value), or
    // false in `replaced` when there was none.
    void insertOrAssign(const Record& record, bool* replaced = nullptr, Record* old = nullptr) {
        if (replaced)
            *replaced = false;
        const Key key = record.key();
        if (m_chunks.empty() || lastKey() < key) {
            append(record);
            return;
        }
        const std::size_t c = chunkOf(key);
        Chunk* chunk = m_chunks[c].get();
        int i = chunk->lowerBound(key);
        if (i < chunk->count && !(key < chunk->records[i].key())) {
            if (old)
                *old = chunk->records[i];
            if (replaced)
                *replaced = true;
            chunk->records[i] = record;
            chunk->addMarks(record);
            return;
        }
        insertAt(c, i, record);
    }

    // Adds `record` unless its key is present; true when added.
    bool insert(const Record& record) {
        const Key key = record.key();
        if (m_chunks.empty() || lastKey() < key) {
            append(record);
            return true;
        }
        const std::size_t c = chunkOf(key);
        const int i = m_chunks[c]->lowerBound(key);
        if (i < m_chunks[c]->count && !(key < m_chunks[c]->records[i].key()))
            return false;
        insertAt(c, i, record);
        return true;
    }

    // Removes the record of `key`; false when absent. The removed record goes to `old`.
    bool erase(const Key& key, Record* old = nullptr) {
        if (m_chunks.empty())
            return false;
        const std::size_t c = chunkOf(key);
        Chunk* chunk = m_chunks[c].get();
        const int i = chunk->lowerBound(key);
        if (i >= chunk->count || key < chunk->records[i].key())
            return false;
        if (old)
            *old = chunk->records[i];
        std::memmove(static_cast<void*>(chunk->records + i), chunk->records + i + 1,
                     sizeof(Record) * std::size_t(chunk->count - i - 1));
        --chunk->count;
        --m_size;
        if (chunk->count == 0) {
            m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(c));
            m_firstKeys.erase(m_firstKeys.begin() + std::ptrdiff_t(c));
        } else if (i == 0) {
            m_firstKeys[c] = chunk->firstKey();
        }
        return true;
    }

    // Replaces the contents by `records`, which are sorted by key without repeats.
    void assignSorted(const std::vector<Record>& records) {
        clear();
        for (const Record& record : records)
            append(record);
    }

    // Heap bytes held.
    long long bytesReserved() const {
        return static_cast<long long>(m_chunks.capacity() * sizeof(void*) +
                                      m_firstKeys.capacity() * sizeof(Key) + m_chunks.size() * sizeof(Chunk));
    }

private:
    Key lastKey() const {
        const Chunk& c = *m_chunks.back();
        return c.records[c.count - 1].key();
    }
    // The chunk that holds `key` or would: the last whose first key is not above it (the first
    // chunk for a key below every first key).
    std::size_t chunkOf(const Key& key) const {
        const auto it = std::upper_bound(m_firstKeys.begin(), m_firstKeys.end(), key);
        return it == m_firstKeys.begin() ? 0 : std::size_t(it - m_firstKeys.begin() - 1);
    }
    void append(const Record& record) {
        if (m_chunks.empty() || m_chunks.back()->count == ChunkCapacity) {
            m_chunks.push_back(std::make_unique<Chunk>());
            m_firstKeys.push_back(record.key());
        }
        Chunk& c = *m_chunks.back();
        c.records[c.count++] = record;
        c.addMarks(record);
        ++m_size;
    }
    void insertAt(std::size_t c, int i, const Record& record) {
        Chunk* chunk = m_chunks[c].get();
        if (chunk->count == ChunkCapacity) {
            // Split in halves; the record goes into the half that holds its place.
            auto upper = std::make_unique<Chunk>();
            const int half = ChunkCapacity / 2;
            upper->count = ChunkCapacity - half;
            std::memcpy(static_cast<void*>(upper->records), chunk->records + half,
                        sizeof(Record) * std::size_t(upper->count));
            chunk->count = half;
            chunk->rebuildSummary();
            upper->rebuildSummary();
            m_firstKeys.insert(m_firstKeys.begin() + std::ptrdiff_t(c + 1), upper->firstKey());
            m_chunks.insert(m_chunks.begin() + std::ptrdiff_t(c + 1), std::move(upper));
            if (i > half) {
                i -= half;
                ++c;
                chunk = m_chunks[c].get();
            }
        }
        std::memmove(static_cast<void*>(chunk->records + i + 1), chunk->records + i,
                     sizeof(Record) * std::size_t(chunk->count - i));
        chunk->records[i] = record;
        ++chunk->count;
        chunk->addMarks(record);
        ++m_size;
        if (i == 0)
            m_firstKeys[c] = record.key();
    }

    std::vector<std::unique_ptr<Chunk>> m_chunks;
    std::vector<Key> m_firstKeys; // m_firstKeys[i] is the first key of m_chunks[i]
    std::size_t m_size = 0;
};
