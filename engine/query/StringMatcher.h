#pragma once

#include "engine/query/AsciiRegExp.h"
#include "engine/query/IStringMatcher.h"
#include "engine/query/MatchOptions.h"
#include "engine/query/TermNeedle.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRegExp>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <set>

// Tests search terms against a text: substring or whole word (`mode` 0 or 1, compared with or
// without case), regular expression (`mode` 2), or, with `wildcards` in modes 0 and 1, a term that
// holds "*" or "?" as a pattern for the whole text. Term i owns bit i of a mask; past 32 terms the
// bits are shared (term i owns bit i modulo 32). An empty term and an invalid regular expression
// never hit.
//
// Regular expressions of names run on QRegExp (exact; a PCRE2 form serves ASCII names where it
// hits exactly alike, and QRegExp answers whenever PCRE2 stops at its match limit). With
// `boundedRegExp` (file contents) they run on PCRE2 alone (see RegExpTranslator): a term whose
// search stops at PCRE2's limits counts as not hit in that text, and `limitHits` counts such
// stops; an expression the rewrite does not cover makes the query unusable (`error`).
//
// One object is used by one thread at a time: regular expressions and the decoding buffer change
// state while matching. Every search and every result table builds its own.
class StringMatcher : public IStringMatcher {
    Q_DECLARE_TR_FUNCTIONS(StringMatcher)

public:
    StringMatcher(const QStringList& terms, const MatchOptions& options);

    std::uint32_t match(const QString& text, std::uint32_t mask, MatchRanges* ranges = nullptr,
                        int* count = nullptr) override;

    // The answer of match(QFile::decodeName(data, size), mask), for names held as bytes. Pure
    // ASCII names are searched as bytes where that gives the same answer, else decoded into a
    // buffer of the matcher's own that is reused from name to name.
    std::uint32_t matchUtf8(const char* data, int size, std::uint32_t mask);

    // True when the hits of a text made of several lines (joined by line ends) are the union of
    // the hits of its lines and its count the sum of theirs: every term is a plain or whole-word
    // term without a line end character, so no hit can span or touch a line end differently.
    bool matchesAcrossLines() const;
    // match() over `size` units at `data`, without ranges; tests the terms of `mask`.
    std::uint32_t matchUnits(const QChar* data, int size, std::uint32_t mask, int* count = nullptr);

    // A literal run every hit holds; see AsciiRegExp.
    using RequiredLiteral = AsciiRegExp::RequiredLiteral;
    // The rewrite of a regular expression for PCRE2 and its literal runs (AsciiRegExp::pattern).
    static QString asciiRegExpPattern(const QString& pattern, bool caseSensitive = true,
                                      QVector<RequiredLiteral>* literals = nullptr);

    // Whole-text match of `pattern` ("*" any run, "?" any one character but "."); see
    // WildcardPattern.
    static bool wildcardMatch(const QString& pattern, const QString& text, bool caseSensitive);
    // A letter, a digit (ASCII or another decimal digit) or "_".
    static bool isWordCharacter(QChar c);

    // The byte runs every hit of term `i` holds in a name's UTF-8, for a filter that passes over
    // names without decoding them (lower-cased as the term's own byte comparison does unless
    // case-sensitive). In an ASCII text each run occurs, at its start or end when marked so. With
    // `anyText` each also occurs (somewhere) in a text holding other bytes; without it such a
    // text may hit without them (a case-insensitive "k" hits the Kelvin sign). False, and no runs,
    // when the term gives none: a regular expression outside the ASCII subset, a term holding
    // other characters, a term that never hits, a pattern of wildcards alone.
    bool hitLiterals(int i, QVector<RequiredLiteral>* literals, bool* anyText) const;
    bool caseSensitive() const { return m_caseSensitive; }

    // Why the terms cannot be searched as asked; empty when they can.
    const QString& error() const { return m_error; }
    // Texts in which a bounded regular expression stopped at its limit, since construction.
    int limitHits() const { return m_limitHits; }
    // Polled while the hits of one long text are walked: once set, the walk stops early.
    void setCancelFlag(const std::atomic<bool>* canceled) { m_canceled = canceled; }

private:
    enum class Kind : quint8 { Never, Substring, WholeWord, RegExp, Wildcard };

    void compile();
    bool testTerm(int i, const QString& text, MatchRanges* termRanges, int* count);
    bool testOccurrences(int i, const ushort* text, int size, MatchRanges* termRanges, int* count) const;
    bool testRegExp(int i, const QString& text, MatchRanges* termRanges, int* count);
    bool testBoundedRegExp(int i, const QString& text, MatchRanges* termRanges, int* count);

    QStringList m_patterns;
    int m_mode = 0;
    bool m_caseSensitive = false;
    bool m_wildcards = false;
    std::set<int> m_wildcardPatterns;
    bool m_bounded = false;
    QString m_error;
    int m_limitHits = 0;
    const std::atomic<bool>* m_canceled = nullptr;
    QVector<QRegExp> m_regExps; // one per term in mode 2
    // Per term in mode 2 with m_bounded: the PCRE2 form that answers for every text.
    QVector<QRegularExpression> m_boundedRegExps;
    // Per term in mode 2: the same expression compiled by PCRE, hit for hit on ASCII texts, or an
    // empty pattern when the term is left to QRegExp. Only whether a term hits is asked of it.
    QVector<QRegularExpression> m_asciiRegExps;
    QVector<bool> m_useAsciiRegExp; // per term: m_asciiRegExps[i] answers for ASCII texts
    QVector<QVector<RequiredLiteral>> m_requiredLiterals; // per term, for m_asciiRegExps[i]

    QVector<Kind> m_kinds; // per term, decided once
    // Per term: the term as ASCII bytes (lower-cased unless case-sensitive) when a byte search of
    // an ASCII text answers exactly as the general path; else empty.
    QVector<QByteArray> m_asciiTerms;
    QString m_decoded; // reused by matchUtf8

    QVector<TermNeedle> m_needles; // per plain or whole-word term: its compiled search
};
