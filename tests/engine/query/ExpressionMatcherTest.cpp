/*
 * Checks how ExpressionMatcher judges texts, as Match, NoMatch or Undecided, for list and boolean
 * query syntaxes. The same cases run through the QString path and the UTF-8 path. With
 * accumulation on, lines are fed one after another and finalResult gives the verdict at the end.
 * Further tests read match ranges and counts, use more than 32 terms, use queries too large to
 * search, check that a lexer handed to the matcher is deleted with it, and run matchers on several
 * threads at once.
 */
#include "engine/query/ExpressionMatcher.h"

#include "engine/query/ExpressionLexer.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// booleanSyntax is the only required argument. The others default to 0 or false, so options(0, 0,
// 2) means list syntax, no accumulation and mode 2.
MatchOptions options(int booleanSyntax, int accumulate = 0, int mode = 0, bool caseSensitive = false,
                     bool wildcards = false) {
    MatchOptions o;
    o.mode = mode;
    o.caseSensitive = caseSensitive;
    o.wildcards = wildcards;
    o.booleanSyntax = booleanSyntax;
    o.accumulate = accumulate;
    return o;
}

constexpr int M = ExpressionMatcher::Match;
constexpr int N = ExpressionMatcher::NoMatch;
constexpr int U = ExpressionMatcher::Undecided;

struct TextCase {
    QString query;
    MatchOptions options;
    QString text;
    int expected;
};

} // namespace

TEST(ExpressionMatcherTest, JudgesEachText) {
    // Examples from the table below. "alpha beta" in list syntax needs both words in any order.
    // With syntax 1, two adjacent terms fail the parser, so nothing matches. Mode 1 matches
    // "concat cat" but not "concat". In mode 2 the lexer halves the doubled backslash, so the
    // pattern holds \.txt and report_txt misses.
    const std::vector<TextCase> cases{
        {"", options(0), "anything", M},
        {"", options(1), "", M},
        {";;", options(0), "x", M},
        {"alpha beta", options(0), "alpha", N},
        {"alpha beta", options(0), "beta alpha", M},
        {"alpha beta", options(1), "alpha beta", N}, // fails the syntax check
        {"alpha and not beta", options(1), "alphabet", M},
        {"alpha and not beta", options(1), "alpha beta", N},
        {"Alpha OR beta", options(1), "alpha or beta", N}, // "OR" is a term
        {"x (y)", options(1), "x y", N},                   // a script error is no match
        {"*.txt;*.doc", options(0, 0, 0, false, true), "Notes.DOC", M},
        {"*.txt;*.doc", options(0, 0, 0, false, true), "notes.docx", N},
        {"!tmp", options(0), "file.tmp", N},
        {"!tmp", options(0), "file.txt", M},
        {"a;!b", options(0), "ab", N},
        {"a;!b", options(0), "ac", M},
        {"a b;c;!d e;!f", options(0), "ab", M},
        {"a b;c;!d e;!f", options(0), "cd", M},
        {"a b;c;!d e;!f", options(0), "cde", N},
        {"a b;c;!d e;!f", options(0), "abf", N},
        {"cat", options(0, 0, 1), "concat cat", M},
        {"cat", options(0, 0, 1), "concat", N},
        {"^re.*\\\\.txt$", options(0, 0, 2), "report.txt", M},
        {"^re.*\\\\.txt$", options(0, 0, 2), "report_txt", N},
        {"Re", options(0, 0, 0, true), "report", N},
    };
    for (const TextCase& c : cases) {
        ExpressionMatcher matcher(c.query, c.options);
        EXPECT_EQ(matcher.match(c.text), c.expected)
            << c.query.toStdString() << " / " << c.text.toStdString();
        // matchUtf8 takes a byte pointer and a length, and the converted array keeps those bytes
        // alive during the call.
        const QByteArray utf8 = c.text.toUtf8();
        EXPECT_EQ(matcher.matchUtf8(utf8.constData(), utf8.size()), c.expected) << c.query.toStdString();
    }
}

TEST(ExpressionMatcherTest, AccumulatesOverLinesOfOneFile) {
    struct Case {
        QString query;
        int booleanSyntax;
        QStringList lines;
        std::vector<int> results;
        int finalResult;
    };
    // With accumulation, match returns Undecided until a line settles the file. For "alpha and not
    // beta" over beta, x, alpha, the first two lines give Undecided and the third gives NoMatch.
    // "alpha or beta" stays Undecided line by line and only finalResult reports Match.
    const std::vector<Case> cases{
        {"alpha beta", 0, {"alpha", "beta"}, {U, M}, M},
        {"alpha or beta", 1, {"alpha", "gamma"}, {U, U}, M},
        {"alpha and not beta", 1, {"alpha", "gamma"}, {U, U}, M},
        {"alpha and not beta", 1, {"alpha", "beta"}, {U, N}, N},
        {"alpha and not beta", 1, {"beta", "x", "alpha"}, {U, U, N}, N},
        {"alpha beta", 1, {"alpha", "beta"}, {U, N}, N},
    };
    for (const Case& c : cases) {
        ExpressionMatcher matcher(c.query, options(c.booleanSyntax, 1));
        for (int i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(matcher.match(c.lines[i]), c.results[i]) << c.query.toStdString() << " line " << i;
        EXPECT_EQ(matcher.finalResult(), c.finalResult) << c.query.toStdString();
    }
}

TEST(ExpressionMatcherTest, PassesRangesAndCount) {
    ExpressionMatcher matcher("a;!z", options(0));
    MatchRanges ranges;
    int count = 0;
    // In "banana" the term a is found at offsets 1, 3 and 5, each one unit long. The excluded z is
    // absent, so the text matches with a count of 3.
    EXPECT_EQ(matcher.match("banana", &ranges, &count), M);
    EXPECT_EQ(ranges, (MatchRanges{{1, 1}, {3, 1}, {5, 1}}));
    EXPECT_EQ(count, 3);
}

// Terms past 32 share bits instead of shifting by 32 or more.
// Found by the fault "33 terms AND matches names missing a term": terms past 32 shared the mask
// bits of the first ones. Every term now counts, also when the hits add up over lines.
TEST(ExpressionMatcherTest, AnyNumberOfTermsIsMatchedExactly) {
    QStringList words;
    // Each word is wrapped as w...w, so no word is a substring of another (w3w is not inside
    // w33w). That keeps each hit tied to one term, which is why "x w3" misses.
    for (int i = 0; i < 70; ++i)
        words << QStringLiteral("w%1w").arg(i);
    ExpressionMatcher anyWord(words.join(';'), options(0));
    EXPECT_EQ(anyWord.termCount(), 70);
    EXPECT_EQ(anyWord.match("x w69w"), M);
    EXPECT_EQ(anyWord.match("x w3"), N);

    // Thirty-three AND terms cross the 32-bit boundary, so dropping the 33rd term or the first
    // must each fail.
    ExpressionMatcher allWords(words.mid(0, 33).join(' '), options(0));
    EXPECT_EQ(allWords.match(words.mid(0, 33).join(' ')), M);
    EXPECT_EQ(allWords.match(words.mid(0, 32).join(' ')), N); // the 33rd is missing
    EXPECT_EQ(allWords.match(words.mid(1, 32).join(' ')), N); // the first is missing

    // All 70 terms are spread over two lines. The first 40 leave the result Undecided, and the
    // other 30 complete it.
    ExpressionMatcher accumulating(words.join(' '), options(0, 1));
    EXPECT_EQ(accumulating.match(words.mid(0, 40).join(' ')), U);
    EXPECT_EQ(accumulating.match(words.mid(40).join(' ')), M); // every term seen
    // Word 69 never appears here, so the line stays Undecided and finalResult gives NoMatch.
    ExpressionMatcher missingOne(words.join(' '), options(0, 1));
    EXPECT_EQ(missingOne.match(words.mid(0, 69).join(' ')), U);
    EXPECT_EQ(missingOne.finalResult(), N);
    EXPECT_TRUE(allWords.error().isEmpty());
}

// A query the engine cannot search says why, so that the search can refuse it.
TEST(ExpressionMatcherTest, UnsearchableQueriesGiveAnError) {
    QStringList terms;
    for (int i = 0; i < 5000; ++i)
        terms << QStringLiteral("t%1").arg(i);
    // With 5,000 alternatives, error is set and every text is NoMatch, while 100 alternatives give
    // no error.
    ExpressionMatcher chain(terms.join(';'), options(0));
    EXPECT_FALSE(chain.error().isEmpty());
    EXPECT_EQ(chain.match("t1"), N);
    EXPECT_TRUE(ExpressionMatcher(terms.mid(0, 100).join(';'), options(0)).error().isEmpty());
}

TEST(ExpressionMatcherTest, OwnsGivenLexer) {
    // The subclass counts its own destruction. Passing it to the matcher as a raw pointer and
    // seeing the count reach 1 after the scope shows the matcher deleted it once.
    struct CountingLexer : ExpressionLexer {
        explicit CountingLexer(int& destroyed) : destroyed(destroyed) {}
        ~CountingLexer() override { ++destroyed; }
        int& destroyed;
    };
    int destroyed = 0;
    {
        ExpressionMatcher matcher("x", options(0), new CountingLexer(destroyed));
        EXPECT_EQ(matcher.match("xyz"), M);
    }
    EXPECT_EQ(destroyed, 1);
}

// Every search thread has its own matcher; they evaluate through the one script engine together.
TEST(ExpressionMatcherTest, MatchersOnManyThreads) {
    std::vector<std::thread> threads;
    // Each thread writes only its own counter, and the counters are checked after join.
    std::vector<int> failures(6, 0);
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([t, &failures] {
            ExpressionMatcher matcher(QStringLiteral("(a%1 or b) and not c").arg(t), options(1));
            for (int i = 0; i < 300; ++i) {
                const QString name = QStringLiteral("%1%2%3").arg(
                    i % 2 ? QStringLiteral("a%1").arg(t) : QString(), i % 3 ? QString() : QStringLiteral("b"),
                    i % 5 ? QString() : QStringLiteral("c"));
                // This restates the query. a<t> is present when i is odd, b when i is a multiple
                // of 3, and c when i is a multiple of 5. For example, i = 15 holds all three and c
                // rules it out, while i = 4 holds none and misses.
                const bool expected = (i % 2 || i % 3 == 0) && i % 5 != 0;
                if (matcher.match(name) != (expected ? M : N))
                    ++failures[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(failures[t], 0) << "thread " << t;
}
