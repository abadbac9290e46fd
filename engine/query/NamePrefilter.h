#pragma once

#include "engine/query/ExpressionMatcher.h"

#include <QByteArray>
#include <vector>

// Passes over the names that a compiled name query cannot match, reading the index's pooled UTF-8
// in place: no decoding, no case folding of the name, one pass over its bytes. A name it lets
// through is judged by the query's own matcher, so a search returns exactly what the matcher
// alone would return; the filter only has to be right about the names it turns away.
//
// It turns away a name that lacks a byte run some required term hits with (see
// ExpressionMatcher::requiredLiterals): one rare byte of those runs is looked for first, in
// blocks of 16 bytes, and the runs themselves only where it occurs. A name holding bytes beyond
// ASCII is held to a term's runs only when no other character can fold onto them.
//
// Built once per search and read by every scanning thread at once (nothing in it changes).
// Names are read in aligned blocks of 16 bytes up to their terminating NUL, so a block may
// reach past the end of the name (never past a page, as blocks are aligned): names must be
// NUL-terminated in readable memory, as the index's pool holds them.
class NamePrefilter {
public:
    explicit NamePrefilter(const ExpressionMatcher& matcher);

    // Whether any name is ever turned away.
    bool active() const { return !m_runs.empty(); }
    // False when `name` certainly does not match; its length in bytes goes to `length` either way.
    bool mayMatch(const char* name, int* length) const;

private:
    struct Run {
        QByteArray bytes; // lower-cased unless caseSensitive
        bool atStart = false;
        bool atEnd = false;
        bool caseSensitive = false;
        bool anyText = false; // also required of names holding bytes beyond ASCII
    };
    bool holds(const Run& run, const unsigned char* name, int length, bool ascii) const;

    std::vector<Run> m_runs;
    // The rare byte looked for first (both cases when the run folds), and the run it comes from.
    unsigned char m_anchor[2] = {0, 0};
    bool m_anchorAnyText = false;
};
