#pragma once

#include <QString>
#include <QVector>

// A plain term compiled for its search in UTF-16 text: the units to compare (case-folded unless
// case-sensitive), the position of its rarest unit and every text unit that can stand there (at
// most four), which a vector scan looks for first. A term without such candidates (a
// case-insensitive term holding surrogates, or whose every unit has more than four case variants)
// is searched by QString.
//
// A case-insensitive match at p means fold(text[p + k]) == fold(term[k]) for every k: a term unit
// outside surrogates folds to a unit outside surrogates, so no text unit of a pair can compare
// equal and the pairing QString considers never matters.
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
