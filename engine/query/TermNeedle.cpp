/*
 * Builds process-wide case-folding tables and compiles a term into the folded units
 * TermNeedle::indexOf compares, plus one anchor position and the text units that can stand there.
 * indexOf scans for those candidates first and then checks the whole term around each one.
 */
#include "engine/query/TermNeedle.h"

#include <QChar>
#include <cstring>
#include <vector>

// A counting sort: each fold target f is first counted at classStart[f + 1], prefix sums turn the
// counts into start offsets, and each unit is then placed in its class in ascending order.
TermNeedle::FoldTables::FoldTables() {
    std::memset(classStart, 0, sizeof classStart);
    for (uint u = 0; u < 0x10000; ++u) {
        fold[u] = static_cast<ushort>(QChar::toCaseFolded(u));
        ++classStart[fold[u] + 1];
    }
    for (int f = 0; f < 0x10000; ++f)
        classStart[f + 1] += classStart[f];
    std::vector<int> next(classStart, classStart + 0x10000);
    for (uint u = 0; u < 0x10000; ++u)
        members[next[fold[u]]++] = static_cast<ushort>(u);
}

int TermNeedle::rarity(ushort u) {
    static const char kByFrequency[] = " etaoinshrdlcumwfgypbvkjxqz";
    if (u >= 0x80)
        return 40;
    const char c = static_cast<char>(u >= 'A' && u <= 'Z' ? u + 0x20 : u);
    // The c check keeps NUL out, since strchr would find the string's terminator; a space scores
    // 0, "e" 1, "z" 26, and other ASCII 30.
    if (const char* at = std::strchr(kByFrequency, c); at && c)
        return int(at - kByFrequency);
    return 30;
}

TermNeedle::TermNeedle(const QString& term, bool caseSensitive)
    : m_term(term), m_caseSensitive(caseSensitive) {
    const FoldTables& tables = foldTables();
    const ushort* units = reinterpret_cast<const ushort*>(term.constData());
    for (int k = 0; k < term.size(); ++k) {
        // A case-insensitive term holding a surrogate keeps no units and no candidates, so indexOf
        // hands it to QStringView.
        if (!caseSensitive && QChar::isSurrogate(units[k])) {
            m_units.clear();
            return;
        }
        m_units.append(caseSensitive ? units[k] : tables.fold[units[k]]);
    }
    int best = -1;
    for (int k = 0; k < m_units.size(); ++k) {
        const ushort u = m_units[k];
        const int variants = caseSensitive ? 1 : tables.classStart[u + 1] - tables.classStart[u];
        if (variants < 1 || variants > 4)
            continue;
        // Rarity dominates and the variant count breaks near ties: "z" scores 208 less its
        // variants, "e" only 8 less. Units with more than four variants are skipped, and if all
        // are skipped, m_candidateCount stays 0.
        const int score = rarity(u) * 8 - variants;
        if (best < 0 || score > best) {
            best = score;
            m_anchor = k;
            m_candidateCount = variants;
            if (caseSensitive)
                m_candidates[0] = u;
            else
                std::memcpy(m_candidates, tables.members + tables.classStart[u], variants * sizeof(ushort));
        }
    }
}
