#pragma once

#include <cstdint>

// The three-byte runs of names, hashed into a bitmap that a chunk of the index keeps for the
// names of its entries: a name search whose term holds a run of bytes passes over every chunk in
// whose bitmap one of the term's three-byte runs is missing, without reading its entries. ASCII
// letters count folded to small letters, so one bitmap serves searches with and without case. A
// name holding bytes beyond ASCII also sets a flag of its own: characters outside ASCII may fold
// onto the ASCII letters of a term, so such a chunk is held only to the runs every text needs.
//
// The bitmap is `Words` words: the flag in bit 0 of the first, then `GramBits` bits of runs.
class NameGrams {
public:
    static constexpr int GramBits = 4096;
    static constexpr int Words = 1 + GramBits / 64;

    // Sets the bits of the NUL-terminated `name` in `bits` (`Words` words).
    static void mark(const char* name, std::uint64_t* bits) {
        const auto* p = reinterpret_cast<const unsigned char*>(name);
        unsigned a = 0;
        unsigned b = 0;
        for (int i = 0; p[i]; ++i) {
            const unsigned c = fold(p[i]);
            if (c >= 0x80)
                bits[0] |= 1;
            if (i >= 2)
                set(bits, gramOf(a, b, c));
            a = b;
            b = c;
        }
    }
    // The bit of three bytes, already folded.
    static unsigned gramOf(unsigned a, unsigned b, unsigned c) {
        return ((a | (b << 8) | (c << 16)) * 0x9E3779B1u) >> 20;
    }
    static bool has(const std::uint64_t* bits, unsigned gram) {
        return (bits[1 + (gram >> 6)] >> (gram & 63)) & 1;
    }
    static bool beyondAscii(const std::uint64_t* bits) { return bits[0] & 1; }
    static unsigned fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 0x20u : c; }

private:
    static void set(std::uint64_t* bits, unsigned gram) {
        bits[1 + (gram >> 6)] |= std::uint64_t(1) << (gram & 63);
    }
};
