#pragma once

#include "engine/query/IExpressionLexer.h"
#include "engine/query/IExpressionParser.h"
#include "engine/query/IStringMatcher.h"
#include "engine/query/MatchOptions.h"

#include <memory>

class StringMatcher;

// The compiled form of one query text: lexer, boolean expression and string matcher together.
// `match` answers 1 (match), 2 (no match) or, with `accumulate`, 0 (undecided: some term has not
// been seen yet in this file). An empty query matches every text.
//
// Without `accumulate` every text is judged by its own hits and the matcher may be reused for any
// number of texts. With it the hits of all texts add up (one matcher per file) and `finalResult`
// gives the verdict after the last line. One thread at a time; matchers of different threads are
// safe together.
class ExpressionMatcher {
public:
    enum Result { Undecided = 0, Match = 1, NoMatch = 2 };

    // Takes ownership of `lexer`; without one an ExpressionLexer is used.
    ExpressionMatcher(const QString& text, const MatchOptions& options, IExpressionLexer* lexer = nullptr);
    ~ExpressionMatcher();
    ExpressionMatcher(const ExpressionMatcher&) = delete;
    ExpressionMatcher& operator=(const ExpressionMatcher&) = delete;

    int match(const QString& text, MatchRanges* ranges = nullptr, int* count = nullptr);
    // The answer of match(QString::fromUtf8(data, size)), for names held as UTF-8 by the index.
    int matchUtf8(const char* data, int size);
    int finalResult() const;
    // Forgets the hits seen so far (with `accumulate`), so that one compiled matcher serves file
    // after file.
    void reset() { m_seenMask = 0; }

    // True when, with `accumulate`, the verdict and the count over a text of many lines equal
    // those of matching its lines one by one (see StringMatcher::matchesAcrossLines).
    bool matchesAcrossLines() const;
    // match() without ranges over a run of whole lines at once; only when matchesAcrossLines().
    // With `count` every term is tested and counted, as a non-accumulating matcher would.
    int matchLines(const QChar* data, int size, int* count = nullptr);
    // True when, without `accumulate`, a text in which no term hits never matches and a run of
    // many lines hits a term exactly when one of its lines does: lines of a run without hits can
    // then be passed over unread.
    bool needsAHit() const;
    // Whether any term hits the `size` units at `data`; leaves the matcher's state alone.
    bool hitsAnyTerm(const QChar* data, int size);

    int termCount() const { return m_termCount; }

private:
    std::uint32_t maskToTest();
    int verdict(std::uint32_t hits);

    MatchOptions m_options;
    std::unique_ptr<IExpressionParser> m_parser;
    std::unique_ptr<StringMatcher> m_matcher;
    std::unique_ptr<IExpressionLexer> m_lexer;
    std::uint32_t m_seenMask = 0;
    int m_termCount = 0;
};
