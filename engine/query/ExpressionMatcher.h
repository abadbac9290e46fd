#pragma once

#include "engine/query/IExpressionLexer.h"
#include "engine/query/IExpressionParser.h"
#include "engine/query/IStringMatcher.h"
#include "engine/query/MatchOptions.h"
#include "engine/query/StringMatcher.h"

#include <QCoreApplication>
#include <QString>
#include <atomic>
#include <memory>
#include <vector>

// The compiled form of one query text: lexer, boolean expression and string matcher together.
// `match` answers 1 (match), 2 (no match) or, with `accumulate`, 0 (undecided: some term has not
// been seen yet in this file). An empty query matches every text.
//
// Without `accumulate` every text is judged by its own hits and the matcher may be reused for any
// number of texts. With it the hits of all texts add up (one matcher per file) and `finalResult`
// gives the verdict after the last line. One thread at a time; matchers of different threads are
// safe together.
//
// Any number of terms is matched exactly: every term has a bit of its own. A query that cannot be
// searched (a boolean query that is not well formed, one too large for the expression engine, an
// invalid regular expression, or one the bounded matcher cannot run) matches nothing, and `error`
// says why, so that a search can refuse it.
class ExpressionMatcher {
    Q_DECLARE_TR_FUNCTIONS(ExpressionMatcher)

public:
    enum Result { Undecided = 0, Match = 1, NoMatch = 2 };

    // Takes ownership of `lexer`; without one an ExpressionLexer is used.
    ExpressionMatcher(const QString& text, const MatchOptions& options, IExpressionLexer* lexer = nullptr);
    ~ExpressionMatcher();
    ExpressionMatcher(const ExpressionMatcher&) = delete;
    ExpressionMatcher& operator=(const ExpressionMatcher&) = delete;

    int match(const QString& text, MatchRanges* ranges = nullptr, int* count = nullptr);
    // The answer of match(QFile::decodeName(data, size)), for names held as bytes by the index.
    int matchUtf8(const char* data, int size);
    int finalResult() const;
    // Forgets the hits seen so far (with `accumulate`), so that one compiled matcher serves file
    // after file.
    void reset();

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

    // The byte runs of a term that every matching text hits (see StringMatcher::hitLiterals).
    struct TermLiterals {
        QVector<StringMatcher::RequiredLiteral> literals;
        bool anyText = false;
        bool caseSensitive = false;
    };
    // The runs of each term without whose hit no text matches, for a filter over names that
    // passes over the rest undecoded. A term is required when the expression is false for every
    // mask without it; that is asked for queries of up to four terms (the answers are cached by
    // the parser), none for larger ones, for an accumulating matcher, or a query with an error.
    std::vector<TermLiterals> requiredLiterals() const;

    int termCount() const { return m_termCount; }
    // Why this query cannot be searched; empty when it can.
    const QString& error() const { return m_error; }
    // Texts in which a bounded regular expression stopped at its limit (see StringMatcher).
    int limitHits() const;
    // Polled inside the walk over the hits of one long text (see StringMatcher).
    void setCancelFlag(const std::atomic<bool>* canceled);

private:
    std::uint32_t maskToTest();
    int verdict(std::uint32_t hits);
    // More terms: `matchChunk` tests one run of 32 terms against the text for a mask; with
    // `testAll` every term is tested even when accumulating.
    template <typename MatchChunk>
    int matchWide(MatchChunk matchChunk, bool testAll);

    MatchOptions m_options;
    std::unique_ptr<IExpressionParser> m_parser;
    std::vector<std::unique_ptr<StringMatcher>> m_matchers; // terms 32 * i to 32 * i + 31
    std::unique_ptr<IExpressionLexer> m_lexer;
    StringMatcher* m_first = nullptr;       // terms 0 to 31
    bool m_wide = false;                    // more than 32 terms: masks of several words
    std::uint32_t m_seenMask = 0;           // up to 32 terms
    std::vector<std::uint32_t> m_seenWords; // m_seenMask's words when there are more terms
    int m_termCount = 0;
    QString m_error;
};
