/*
 * Checks ChunkedTable<Item> against a std::map through four phases of random inserts, replacements
 * and erasures. Item gives the table a key and a two-word summary bitmap, and contents() walks the
 * chunks to check their invariants. After each phase, find and lowerBound are compared with the
 * map's find and lower_bound.
 */
#include "engine/index/ChunkedTable.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

struct Item {
    std::uint64_t key_;
    std::uint64_t value;
    std::uint64_t key() const { return key_; }
    static constexpr int SummaryWords = 2;
    static void mark(const Item& item, std::uint64_t bits[2]) {
        // Bit 6 of the value picks the word and its low six bits pick the bit, giving 128 possible
        // bits. For example, value 70 sets bit 6 of bits[1].
        bits[(item.value >> 6) & 1] |= 1ull << (item.value & 63);
    }
};
using Table = ChunkedTable<Item>;
using Pairs = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

// The table in key order, as (key, value) pairs, checked chunk by chunk: no chunk empty or over
// its capacity, keys ascending across chunks, every record's bit in its chunk's summary.
Pairs contents(const Table& table) {
    Pairs out;
    for (std::size_t c = 0; c < table.chunkCount(); ++c) {
        const Table::Chunk& chunk = table.chunk(c);
        EXPECT_GT(chunk.count, 0) << "chunk " << c;
        EXPECT_LE(chunk.count, Table::ChunkCapacity);
        for (int i = 0; i < chunk.count; ++i) {
            const Item& item = chunk.records[i];
            if (!out.empty()) {
                EXPECT_LT(out.back().first, item.key()) << "chunk " << c << " record " << i;
            }
            std::uint64_t bits[2] = {0, 0};
            Item::mark(item, bits);
            // Only containment is checked, so a summary may hold extra bits without failing.
            EXPECT_EQ(chunk.summary[0] & bits[0], bits[0]);
            EXPECT_EQ(chunk.summary[1] & bits[1], bits[1]);
            out.emplace_back(item.key(), item.value);
        }
    }
    return out;
}

} // namespace

// Inserts at the front, the back and in between (splitting full chunks), replacements, erasures
// down to nothing and back: the table holds what an ordered map holds, in the same order, and
// finds and lower bounds agree with it.
TEST(ChunkedTableTest, BehavesAsAnOrderedMapThroughSplitsAndErasures) {
    struct Phase {
        const char* label;
        int operations;
        int keyRange;
        int eraseShare; // in percent
    };
    // The first phase (range 0, no erasures) appends keys 0, 2, …, 5998 in order. "mostly
    // erasures" thins the table toward empty, and "refill" repopulates it within a small range of
    // 600 keys.
    const Phase phases[] = {
        {"ascending bulk", 3000, 0, 0}, // keys 0, 2, 4, ... appended
        {"random inserts and replacements", 20000, 20000, 10},
        {"mostly erasures", 30000, 20000, 90},
        {"refill", 5000, 600, 20},
    };
    Table table;
    std::map<std::uint64_t, std::uint64_t> model;
    // A fixed seed makes every run produce the same sequence of operations.
    QRandomGenerator random(17);
    for (const Phase& phase : phases) {
        for (int i = 0; i < phase.operations; ++i) {
            // A key range of zero means deterministic ascending keys 2*i instead of random ones.
            const std::uint64_t key = phase.keyRange ? random.bounded(phase.keyRange) : std::uint64_t(2 * i);
            const std::uint64_t value = random.generate();
            // With an eraseShare of 0, bounded(100) is never below it, so that phase never erases.
            if (int(random.bounded(100)) < phase.eraseShare) {
                Item old{};
                const bool erased = table.erase(key, &old);
                const auto it = model.find(key);
                ASSERT_EQ(erased, it != model.end()) << phase.label << " erase " << key;
                if (erased) {
                    EXPECT_EQ(old.value, it->second);
                    model.erase(it);
                }
            } else if (random.bounded(2)) {
                bool replaced = false;
                table.insertOrAssign(Item{key, value}, &replaced);
                EXPECT_EQ(replaced, model.count(key) != 0);
                model[key] = value;
            } else {
                // A plain insert must refuse a duplicate key exactly when the map's emplace does.
                EXPECT_EQ(table.insert(Item{key, value}), model.emplace(key, value).second);
            }
        }
        ASSERT_EQ(table.size(), model.size()) << phase.label;
        EXPECT_EQ(contents(table), Pairs(model.begin(), model.end())) << phase.label;
        // The probe covers 0 to 20006 in steps of 7, which reaches past every key range. This
        // exercises lowerBound past the last key.
        for (std::uint64_t key = 0; key < 20010; key += 7) {
            const Item* found = table.find(key);
            const auto it = model.find(key);
            ASSERT_EQ(found != nullptr, it != model.end()) << phase.label << " find " << key;
            const Table::Position pos = table.lowerBound(key);
            const auto lower = model.lower_bound(key);
            if (lower == model.end()) {
                // Past the last key, the end position is reported as chunk == chunkCount().
                EXPECT_EQ(pos.chunk, table.chunkCount()) << phase.label << " lower bound " << key;
            } else {
                ASSERT_LT(pos.chunk, table.chunkCount()) << phase.label << " lower bound " << key;
                EXPECT_EQ(table.chunk(pos.chunk).records[pos.index].key(), lower->first);
            }
        }
    }
    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find(4), nullptr);
    // On an empty table, chunk 0 equals chunkCount(), so this is the end position.
    EXPECT_EQ(table.lowerBound(4).chunk, 0u);
}
