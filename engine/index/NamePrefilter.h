#pragma once

#include "engine/index/NameGrams.h"
#include "engine/query/ExpressionMatcher.h"

#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Passes over the names that a compiled name query cannot match, reading the index's pooled UTF-8
// in place: no decoding, no case folding of the name, one pass over its bytes. A name it lets
// through is judged by the query's own matcher, so a search returns exactly what the matcher
// alone would return; the filter only has to be right about the names it turns away.
//
// It turns away a name that lacks a byte run some required term hits with (see
// ExpressionMatcher::requiredLiterals): one rare byte of those runs is looked for first, in
// blocks of 16 bytes while the name's end is found, and the runs themselves only where it occurs.
// A name holding bytes beyond ASCII is held to a term's runs only when no other character can
// fold onto them, and only to their presence (decoding may drop a byte order mark in front).
//
// Built once per search and read by every scanning thread at once (nothing in it changes).
// Names are read in aligned blocks of 16 bytes up to their terminating NUL, so a block may
// reach past either end of the name (never past a page, as blocks are aligned): names must be
// NUL-terminated in readable memory, as the index's pool holds them.
class NamePrefilter {
public:
    explicit NamePrefilter(const ExpressionMatcher& matcher);

    // Whether any name is ever turned away.
    bool active() const { return !m_runs.empty(); }
    // False when `name` certainly does not match; its length in bytes goes to `length` either way.
    bool mayMatch(const char* name, int* length) const {
        if (m_runs.empty()) {
            *length = int(std::strlen(name));
            return true;
        }
        const Scan scan = scanName(name);
        *length = scan.length;
        if (!scan.anchor && (scan.ascii || m_anchorAnyText))
            return false;
        return holdsRuns(name, scan);
    }

    // Whether a chunk of the index whose names set `grams` (see NameGrams) may hold a name that
    // passes: false when a three-byte run of a required term is missing from it.
    bool chunkMayHold(const std::uint64_t* grams) const {
        for (const unsigned gram : m_anyTextGrams)
            if (!NameGrams::has(grams, gram))
                return false;
        if (NameGrams::beyondAscii(grams))
            return true;
        for (const unsigned gram : m_asciiGrams)
            if (!NameGrams::has(grams, gram))
                return false;
        return true;
    }

private:
    struct Run {
        QByteArray bytes; // lower-cased unless caseSensitive
        bool atStart = false;
        bool atEnd = false;
        bool caseSensitive = false;
        bool anyText = false; // also required of names holding bytes beyond ASCII
    };
    struct Scan {
        int length = 0;
        bool ascii = true;
        bool anchor = false; // the anchor byte occurs
    };

    // One pass over a name: its length, whether all its bytes are ASCII, whether the anchor byte
    // occurs. The blocks' bytes outside the name are masked off; they may belong to another string
    // being written meanwhile, which is why the sanitizers do not instrument this read.
#if defined(__SSE2__)
    __attribute__((no_sanitize_address, no_sanitize_thread)) Scan scanName(const char* name) const {
        const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(name);
        const unsigned offset = unsigned(address & 15);
        const __m128i* block = reinterpret_cast<const __m128i*>(address - offset);
        const __m128i a = _mm_set1_epi8(static_cast<char>(m_anchor[0]));
        const __m128i b = _mm_set1_epi8(static_cast<char>(m_anchor[1]));
        unsigned keep = 0xFFFFu << offset;
        unsigned high = 0;
        unsigned found = 0;
        for (unsigned i = 0;; ++i, keep = 0xFFFFu) {
            const __m128i v = _mm_load_si128(block + i);
            const unsigned nul = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128()))) & keep;
            const unsigned here = nul ? keep & ((nul & (0u - nul)) - 1) : keep;
            high |= unsigned(_mm_movemask_epi8(v)) & here;
            found |=
                unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, a), _mm_cmpeq_epi8(v, b)))) & here;
            if (nul)
                return Scan{int(i * 16 + unsigned(__builtin_ctz(nul)) - offset), high == 0, found != 0};
        }
    }
#else
    Scan scanName(const char* name) const {
        Scan scan;
        const unsigned char* p = reinterpret_cast<const unsigned char*>(name);
        for (; *p; ++p) {
            scan.ascii = scan.ascii && *p < 0x80;
            scan.anchor = scan.anchor || *p == m_anchor[0] || *p == m_anchor[1];
        }
        scan.length = int(p - reinterpret_cast<const unsigned char*>(name));
        return scan;
    }
#endif
    bool holdsRuns(const char* name, const Scan& scan) const;
    static bool holds(const Run& run, const unsigned char* name, int length, bool ascii);

    std::vector<Run> m_runs; // the runs pinned to a name's start or end first: they cost least
    // The three-byte pieces of the runs required of every name, and of those required of ASCII
    // names only.
    std::vector<unsigned> m_anyTextGrams;
    std::vector<unsigned> m_asciiGrams;
    // The rare byte looked for first (both cases when its run folds), and whether its run is
    // required of every name.
    unsigned char m_anchor[2] = {0, 0};
    bool m_anchorAnyText = false;
};
