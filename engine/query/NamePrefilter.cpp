#include "engine/query/NamePrefilter.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Bytes of file names from the most to the least frequent, roughly; a byte not listed counts as
// rarer than any listed one.
const char kByFrequency[] = " .e_-atoinsrl0c1d2pm3hu4g5f6b7y8w9kvxjqz";

int rarity(unsigned char c, bool caseSensitive) {
    const bool upper = c >= 'A' && c <= 'Z';
    const unsigned char lower = upper ? static_cast<unsigned char>(c + 0x20) : c;
    const char* at = lower ? std::strchr(kByFrequency, lower) : nullptr;
    const int rank = at ? int(at - kByFrequency) : int(sizeof kByFrequency) + 8;
    // Capitals are rarer than small letters when the case counts.
    return rank + (caseSensitive && upper ? 12 : 0);
}

unsigned char lowerAscii(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 0x20) : c;
}

unsigned char upperAscii(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 0x20) : c;
}

struct Scan {
    int length = 0;
    bool ascii = true;
    bool anchor = false;
};

// One pass over a NUL-terminated name: its length, whether all its bytes are ASCII, and whether
// `a` or `b` occurs in it. Reads aligned blocks of 16 bytes, the first from before the name and
// the last past its NUL, within the blocks' pages; the bytes outside the name are masked off (they
// may belong to another string being written meanwhile, which is why the sanitizers do not
// instrument this read).
#if defined(__SSE2__)
__attribute__((no_sanitize_address, no_sanitize_thread)) Scan scanName(const char* name, unsigned char a,
                                                                       unsigned char b) {
    Scan scan;
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(name);
    const std::uintptr_t offset = address & 15;
    const __m128i* block = reinterpret_cast<const __m128i*>(address - offset);
    const __m128i zero = _mm_setzero_si128();
    const __m128i va = _mm_set1_epi8(static_cast<char>(a));
    const __m128i vb = _mm_set1_epi8(static_cast<char>(b));
    unsigned keep = 0xFFFFu << offset;
    unsigned high = 0;
    unsigned found = 0;
    for (std::size_t i = 0;; ++i, keep = 0xFFFFu) {
        const __m128i v = _mm_load_si128(block + i);
        const unsigned nul = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero))) & keep;
        const unsigned here = keep & (nul ? (nul & (0u - nul)) - 1 : 0xFFFFu);
        high |= unsigned(_mm_movemask_epi8(v)) & here;
        found |=
            unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)))) & here;
        if (nul) {
            scan.length = int(i * 16 + unsigned(__builtin_ctz(nul)) - offset);
            break;
        }
    }
    scan.ascii = high == 0;
    scan.anchor = found != 0;
    return scan;
}
#else
Scan scanName(const char* name, unsigned char a, unsigned char b) {
    Scan scan;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(name);
    for (; *p; ++p) {
        scan.ascii = scan.ascii && *p < 0x80;
        scan.anchor = scan.anchor || *p == a || *p == b;
    }
    scan.length = int(p - reinterpret_cast<const unsigned char*>(name));
    return scan;
}
#endif

} // namespace

NamePrefilter::NamePrefilter(const ExpressionMatcher& matcher) {
    int best = -1;
    for (const ExpressionMatcher::TermLiterals& term : matcher.requiredLiterals()) {
        for (const StringMatcher::RequiredLiteral& literal : term.literals) {
            Run run;
            run.bytes = literal.bytes;
            run.atStart = literal.atStart;
            run.atEnd = literal.atEnd;
            run.caseSensitive = term.caseSensitive;
            run.anyText = term.anyText;
            m_runs.push_back(run);
            // Anchored to an ASCII name alone, a rare byte still turns most names away early;
            // one required of every name is preferred.
            for (const char c : literal.bytes) {
                const unsigned char u = static_cast<unsigned char>(c);
                const int score = rarity(u, term.caseSensitive) * 2 + (term.anyText ? 1 : 0);
                if (score > best) {
                    best = score;
                    m_anchor[0] = term.caseSensitive ? u : lowerAscii(u);
                    m_anchor[1] = term.caseSensitive ? u : upperAscii(u);
                    m_anchorAnyText = term.anyText;
                }
            }
        }
    }
}

bool NamePrefilter::holds(const Run& run, const unsigned char* name, int length, bool ascii) const {
    const int m = run.bytes.size();
    if (m > length)
        return false;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(run.bytes.constData());
    const auto sameAt = [&](int at) {
        if (run.caseSensitive)
            return std::memcmp(name + at, bytes, std::size_t(m)) == 0;
        for (int k = 0; k < m; ++k)
            if (lowerAscii(name[at + k]) != bytes[k])
                return false;
        return true;
    };
    // A name beyond ASCII may decode with characters in front or behind: only a run's presence
    // is certain there.
    if (ascii && (run.atStart || run.atEnd))
        return (!run.atStart || sameAt(0)) && (!run.atEnd || sameAt(length - m));
    const unsigned char first = bytes[0];
    const unsigned char firstUpper = run.caseSensitive ? first : upperAscii(first);
    for (int at = 0, last = length - m; at <= last; ++at) {
        if ((name[at] == first || name[at] == firstUpper) && sameAt(at))
            return true;
    }
    return false;
}

bool NamePrefilter::mayMatch(const char* name, int* length) const {
    if (m_runs.empty()) {
        *length = int(std::strlen(name));
        return true;
    }
    const Scan scan = scanName(name, m_anchor[0], m_anchor[1]);
    *length = scan.length;
    if (!scan.anchor && (scan.ascii || m_anchorAnyText))
        return false;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(name);
    for (const Run& run : m_runs) {
        if ((scan.ascii || run.anyText) && !holds(run, bytes, scan.length, scan.ascii))
            return false;
    }
    return true;
}
