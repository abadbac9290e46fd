#include "engine/query/TermNeedle.h"

#include <QChar>
#include <QStringView>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

const TermNeedle::FoldTables& TermNeedle::foldTables() {
    static const std::unique_ptr<FoldTables> tables(new FoldTables);
    return *tables;
}

int TermNeedle::rarity(ushort u) {
    static const char kByFrequency[] = " etaoinshrdlcumwfgypbvkjxqz";
    if (u >= 0x80)
        return 40;
    const char c = static_cast<char>(u >= 'A' && u <= 'Z' ? u + 0x20 : u);
    if (const char* at = std::strchr(kByFrequency, c); at && c)
        return int(at - kByFrequency);
    return 30;
}

int TermNeedle::findAny(const ushort* s, int from, int end, const ushort* candidates, int count) {
    int i = from;
#if defined(__SSE2__)
    const __m128i c0 = _mm_set1_epi16(static_cast<short>(candidates[0]));
    const __m128i c1 = _mm_set1_epi16(static_cast<short>(candidates[count > 1 ? 1 : 0]));
    const __m128i c2 = _mm_set1_epi16(static_cast<short>(candidates[count > 2 ? 2 : 0]));
    const __m128i c3 = _mm_set1_epi16(static_cast<short>(candidates[count > 3 ? 3 : 0]));
    for (; i + 8 <= end; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i eq = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, c0), _mm_cmpeq_epi16(v, c1)),
                                        _mm_or_si128(_mm_cmpeq_epi16(v, c2), _mm_cmpeq_epi16(v, c3)));
        const int bits = _mm_movemask_epi8(eq);
        if (bits)
            return i + __builtin_ctz(static_cast<unsigned>(bits)) / 2;
    }
#endif
    for (; i < end; ++i) {
        const ushort u = s[i];
        for (int k = 0; k < count; ++k)
            if (u == candidates[k])
                return i;
    }
    return -1;
}

TermNeedle::TermNeedle(const QString& term, bool caseSensitive)
    : m_term(term), m_caseSensitive(caseSensitive) {
    const FoldTables& tables = foldTables();
    const ushort* units = reinterpret_cast<const ushort*>(term.constData());
    for (int k = 0; k < term.size(); ++k) {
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

int TermNeedle::indexOf(const ushort* text, int size, int from) const {
    const int n = m_term.size();
    if (m_candidateCount == 0)
        return QStringView(reinterpret_cast<const QChar*>(text), size)
            .indexOf(m_term, from, m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    const ushort* units = m_units.constData();
    const ushort* fold = foldTables().fold;
    const int anchorEnd = size - n + m_anchor + 1;
    for (int a = from + m_anchor; a < anchorEnd; ++a) {
        a = findAny(text, a, anchorEnd, m_candidates, m_candidateCount);
        if (a < 0)
            return -1;
        const ushort* at = text + (a - m_anchor);
        int k = 0;
        if (m_caseSensitive)
            while (k < n && at[k] == units[k])
                ++k;
        else
            while (k < n && fold[at[k]] == units[k])
                ++k;
        if (k == n)
            return a - m_anchor;
    }
    return -1;
}
