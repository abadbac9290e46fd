#pragma once

#include <QString>
#include <QStringView>
#include <QVector>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A plain term compiled for its search in UTF-16 text: the units to compare (case-folded unless
// case-sensitive), the position of its rarest unit and every text unit that can stand there (at
// most four), which a vector scan looks for first. A term without such candidates (a
// case-insensitive term holding surrogates, or whose every unit has more than four case variants)
// is searched by QString.
//
// A case-insensitive match at p means fold(text[p + k]) == fold(term[k]) for every k: a term unit
// outside surrogates folds to a unit outside surrogates, so no text unit of a pair can compare
// equal and the pairing QString considers never matters. The search is inline: it is the inner loop
// of every content search.
class TermNeedle {
public:
    TermNeedle() = default;
    TermNeedle(const QString& term, bool caseSensitive);

    // The first position at or after `from` where the term occurs in `size` units at `text`, or -1.
    int indexOf(const ushort* text, int size, int from) const;

private:
    // The simple case folding of every UTF-16 unit, as QString's case-insensitive search applies
    // it to units that are not part of a surrogate pair, and for each folded value the units
    // folding to it. Built once, shared read-only by every thread.
    struct FoldTables {
        ushort fold[0x10000];
        int classStart[0x10001]; // units folding to f: members[classStart[f] .. classStart[f + 1])
        ushort members[0x10000];
        FoldTables();
    };
    static const FoldTables& foldTables();
    // How rare a unit is in ordinary text; the rarest unit of a term anchors its search.
    static int rarity(ushort u);
    // First position in [from, end) whose unit is one of `candidates` (1 to 4 of them), or -1.
    static int findAny(const ushort* s, int from, int end, const ushort* candidates, int count);

    QString m_term;
    bool m_caseSensitive = false;
    QVector<ushort> m_units;
    int m_anchor = 0;
    int m_candidateCount = 0;
    ushort m_candidates[4] = {};
};

inline const TermNeedle::FoldTables& TermNeedle::foldTables() {
    static const std::unique_ptr<FoldTables> tables(new FoldTables);
    return *tables;
}

inline int TermNeedle::findAny(const ushort* s, int from, int end, const ushort* candidates, int count) {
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

inline int TermNeedle::indexOf(const ushort* text, int size, int from) const {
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
