#include "engine/index/NamePrefilter.h"

#include <algorithm>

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
            for (int k = 2; k < literal.bytes.size(); ++k) {
                const auto at = [&](int i) {
                    return NameGrams::fold(static_cast<unsigned char>(literal.bytes[i]));
                };
                const unsigned gram = NameGrams::gramOf(at(k - 2), at(k - 1), at(k));
                (term.anyText ? m_anyTextGrams : m_asciiGrams).push_back(gram);
            }
            // The rarest byte, preferably of a run required of every name, and of one that is
            // not pinned (a pinned run is tested at its place at little cost anyway).
            for (const char c : literal.bytes) {
                const unsigned char u = static_cast<unsigned char>(c);
                const bool pinned = literal.atStart || literal.atEnd;
                const int score =
                    rarity(u, term.caseSensitive) * 4 + (pinned ? 0 : 2) + (term.anyText ? 1 : 0);
                if (score > best) {
                    best = score;
                    m_anchor[0] = term.caseSensitive ? u : lowerAscii(u);
                    m_anchor[1] = term.caseSensitive ? u : upperAscii(u);
                    m_anchorAnyText = term.anyText;
                }
            }
        }
    }
    std::stable_partition(m_runs.begin(), m_runs.end(),
                          [](const Run& run) { return run.atStart || run.atEnd; });
}

bool NamePrefilter::holds(const Run& run, const unsigned char* name, int length, bool ascii) {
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

bool NamePrefilter::holdsRuns(const char* name, const Scan& scan) const {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(name);
    for (const Run& run : m_runs) {
        if ((scan.ascii || run.anyText) && !holds(run, bytes, scan.length, scan.ascii))
            return false;
    }
    return true;
}
