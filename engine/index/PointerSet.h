#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A set of pointers built once and then tested very often (once per entry of a scan), by any
// number of threads at once. A test looks at a bitmap of the pointers' hashes first, at least 64
// bits per pointer, so that for a small set it almost always ends at one clear bit, which a
// processor predicts well; a set bit is settled by an open-addressing table.
class PointerSet {
public:
    PointerSet() { assign({}); }
    // Replaces the contents by the pointers of `lists`.
    void assign(const std::vector<std::vector<const char*>>& lists) {
        std::size_t count = 0;
        for (const auto& list : lists)
            count += list.size();
        std::size_t size = 16;
        while (size < count * 2)
            size *= 2;
        table.assign(size, nullptr);
        mask = size - 1;
        bitShift = 64 - 12;
        while ((std::size_t(1) << (64 - bitShift)) < count * 64)
            --bitShift;
        bits.assign((std::size_t(1) << (64 - bitShift)) / 64, 0);
        for (const auto& list : lists) {
            for (const char* p : list) {
                const std::uint64_t h = hash(p);
                bits[h >> bitShift >> 6] |= std::uint64_t(1) << ((h >> bitShift) & 63);
                std::size_t i = std::size_t(h) & mask;
                while (table[i] && table[i] != p)
                    i = (i + 1) & mask;
                table[i] = p;
            }
        }
    }
    bool contains(const char* p) const {
        const std::uint64_t h = hash(p);
        if (!((bits[h >> bitShift >> 6] >> ((h >> bitShift) & 63)) & 1))
            return false;
        for (std::size_t i = std::size_t(h) & mask;; i = (i + 1) & mask) {
            if (table[i] == p)
                return true;
            if (!table[i])
                return false;
        }
    }

private:
    static std::uint64_t hash(const char* p) {
        return std::uint64_t(reinterpret_cast<std::uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
    }
    std::vector<std::uint64_t> bits;
    unsigned bitShift = 52;
    std::vector<const char*> table;
    std::size_t mask = 0;
};
