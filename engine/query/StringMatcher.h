#pragma once

#include "engine/query/IStringMatcher.h"
#include "engine/query/MatchOptions.h"

#include <QByteArray>
#include <QRegExp>
#include <QStringList>
#include <QVector>
#include <set>

// Tests search terms against a text: substring or whole word (`mode` 0 or 1, compared with or
// without case), regular expression (`mode` 2), or, with `wildcards` in modes 0 and 1, a term that
// holds "*" or "?" as a pattern for the whole text. Term i owns bit i of a mask; past 32 terms the
// bits are shared (term i owns bit i modulo 32). An empty term and an invalid regular expression
// never hit.
//
// One object is used by one thread at a time: regular expressions and the decoding buffer change
// state while matching. Every search and every result table builds its own.
class StringMatcher : public IStringMatcher {
public:
    StringMatcher(const QStringList& terms, const MatchOptions& options);

    std::uint32_t match(const QString& text, std::uint32_t mask, MatchRanges* ranges = nullptr,
                        int* count = nullptr) override;

    // The answer of match(QString::fromUtf8(data, size), mask), for names held as UTF-8. Pure
    // ASCII names are searched as bytes where that gives the same answer, else decoded into a
    // buffer of the matcher's own that is reused from name to name.
    std::uint32_t matchUtf8(const char* data, int size, std::uint32_t mask);

    // Whole-text match of `pattern` ("*" any run, "?" any one character but ".").
    static bool wildcardMatch(const QString& pattern, const QString& text, bool caseSensitive);
    // A letter, a digit (ASCII or another decimal digit) or "_".
    static bool isWordCharacter(QChar c);

private:
    enum class Kind : quint8 { Never, Substring, WholeWord, RegExp, Wildcard };

    void compile();
    bool testTerm(int i, const QString& text, MatchRanges* termRanges, int* count);
    bool testOccurrences(int i, const QString& text, MatchRanges* termRanges, int* count) const;
    bool testRegExp(int i, const QString& text, MatchRanges* termRanges, int* count);

    QStringList m_patterns;
    int m_mode = 0;
    bool m_caseSensitive = false;
    bool m_wildcards = false;
    std::set<int> m_wildcardPatterns;
    QVector<QRegExp> m_regExps; // one per term in mode 2

    QVector<Kind> m_kinds; // per term, decided once
    // Per term: the term as ASCII bytes (lower-cased unless case-sensitive) when a byte search of
    // an ASCII text answers exactly as the general path; else empty.
    QVector<QByteArray> m_asciiTerms;
    QString m_decoded; // reused by matchUtf8
};
