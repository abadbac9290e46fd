#include "engine/query/ExpressionParser.h"

#include "engine/common/WinUtils.h"
#include "engine/query/ExpressionLexer.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TokenList booleanTokens(const QString& query) {
    TokenList tokens;
    QStringList terms;
    ExpressionLexer().tokenize(query, 1, tokens, terms);
    return tokens;
}

QString joined(int n, const char* op, const char* prefix = "t") {
    QStringList words;
    for (int i = 0; i < n; ++i)
        words << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i);
    return words.join(QStringLiteral(" %1 ").arg(QLatin1String(op)));
}

std::uint32_t bit(int term) {
    return WinUtils::setBit(0, term, true);
}

} // namespace

TEST(ExpressionParserTest, ScriptFromTokens) {
    const TokenList tokens{TokenKind::Term, TokenKind::And, TokenKind::LeftParen, TokenKind::Not,
                           TokenKind::Term, TokenKind::Or,  TokenKind::Term,      TokenKind::RightParen};
    ExpressionParser parser(tokens);
    EXPECT_EQ(parser.script(), QStringLiteral("%1 &&(!%2 ||%3 )"));
    EXPECT_TRUE(parser.isValid());
}

TEST(ExpressionParserTest, EvaluatesMasks) {
    struct Case {
        QString query;
        std::uint32_t mask;
        bool expected;
    };
    const std::vector<Case> cases{
        {"x and y", 3, true},
        {"x and y", 1, false},
        {"x and y", 2, false},
        {"not x", 0, true},
        {"not x", 1, false},
        {"x and (y or not z)", 1, true},
        {"x and (y or not z)", 5, false},
        {"x and (y or not z)", 7, true},
        {joined(12, "or"), bit(9), true},
        {joined(12, "or"), bit(0), true},
        {joined(12, "or"), 0, false},
        {joined(20, "or"), bit(19), true}, // past the lock-free table
        {joined(20, "or"), 0, false},
        {joined(20, "and"), WinUtils::lowBitsMask(20), true},
        {joined(20, "and"), WinUtils::lowBitsMask(19), false},
    };
    for (const Case& c : cases) {
        ExpressionParser parser(booleanTokens(c.query));
        EXPECT_TRUE(parser.isValid()) << c.query.toStdString();
        EXPECT_EQ(parser.evaluate(c.mask), c.expected) << c.query.toStdString() << " mask " << c.mask;
    }
}

TEST(ExpressionParserTest, InvalidQueryNeverMatches) {
    for (const char* query : {"x y", "x and", "(x", "x)", "and x", "x or or y", "not"}) {
        ExpressionParser parser(booleanTokens(QString::fromLatin1(query)));
        EXPECT_FALSE(parser.isValid()) << query;
        for (std::uint32_t mask = 0; mask < 4; ++mask)
            EXPECT_FALSE(parser.evaluate(mask)) << query << " mask " << mask;
        EXPECT_EQ(parser.scriptRuns(), 0) << query;
    }
}

// 'x (y)' passes the syntax check, then throws a TypeError when run; the error object's truth value
// is true, so every text used to match.
TEST(ExpressionParserTest, ScriptErrorIsNoMatch) {
    for (const char* query : {"x (y)", "(x) (y)", "x ()"}) {
        ExpressionParser parser(booleanTokens(QString::fromLatin1(query)));
        EXPECT_TRUE(parser.isValid()) << query;
        for (std::uint32_t mask = 0; mask < 4; ++mask)
            EXPECT_FALSE(parser.evaluate(mask)) << query << " mask " << mask;
    }
    // The engine is usable after an error.
    ExpressionParser parser(booleanTokens(QStringLiteral("x or y")));
    EXPECT_TRUE(parser.evaluate(2));
}

// Replacing "%1" before "%10" turned "%10 " into "10 ", which is true whatever term 10 did.
TEST(ExpressionParserTest, PlaceholderOneDoesNotEatTen) {
    ExpressionParser parser(booleanTokens(joined(12, "and")));
    EXPECT_FALSE(parser.evaluate(WinUtils::lowBitsMask(9))); // terms 10, 11, 12 missing
    EXPECT_FALSE(parser.evaluate(WinUtils::lowBitsMask(12) & ~bit(10)));
    EXPECT_TRUE(parser.evaluate(WinUtils::lowBitsMask(12)));
}

TEST(ExpressionParserTest, SameMaskRunsScriptOnce) {
    for (int terms : {3, 20}) { // lock-free table and hashed cache
        ExpressionParser parser(booleanTokens(joined(terms, "or")));
        EXPECT_TRUE(parser.evaluate(1));
        EXPECT_TRUE(parser.evaluate(1));
        EXPECT_FALSE(parser.evaluate(0));
        EXPECT_FALSE(parser.evaluate(0));
        EXPECT_EQ(parser.scriptRuns(), 2) << terms;
    }
}

// Term k owns bit k modulo 32; nothing shifts by 32 or more.
// Found by the fault "more than 32 terms share mask bits": every term owns a bit of its own, so
// "33 terms and" needs all 33.
TEST(ExpressionParserTest, AnyNumberOfTermsKeepsABitEach) {
    const auto wordsWith = [](int terms, std::initializer_list<int> set) {
        std::vector<std::uint32_t> words(std::size_t((terms + 31) / 32), 0);
        for (int t : set)
            words[std::size_t(t / 32)] |= bit(t % 32);
        return words;
    };
    ExpressionParser orParser(booleanTokens(joined(40, "or")));
    EXPECT_FALSE(orParser.evaluate(wordsWith(40, {}).data(), 2));
    EXPECT_TRUE(orParser.evaluate(wordsWith(40, {39}).data(), 2));
    EXPECT_TRUE(orParser.evaluate(wordsWith(40, {7}).data(), 1)); // missing words are zero
    ExpressionParser andParser(booleanTokens(joined(33, "and")));
    std::vector<std::uint32_t> all = wordsWith(33, {32});
    all[0] = 0xFFFFFFFFu;
    EXPECT_TRUE(andParser.evaluate(all.data(), 2));
    all[1] = 0; // term 33 missing: before, it shared bit 0 with term 1
    EXPECT_FALSE(andParser.evaluate(all.data(), 2));
    all[0] &= ~bit(0);
    all[1] = 1;
    EXPECT_FALSE(andParser.evaluate(all.data(), 2));
}

// Found by the fault "an OR chain of 5,000 terms or 10,000 nested parentheses matches nothing,
// silently": the script engine passes such a script's syntax check but refuses to run it. The
// parser says so, where a chain it can run is evaluated.
TEST(ExpressionParserTest, QueriesTheScriptEngineCannotRunAreRefused) {
    struct Case {
        const char* label;
        QString query;
        bool refused;
    } cases[] = {
        {"or chain of 2000 terms", joined(2000, "or"), false},
        {"or chain of 5000 terms", joined(5000, "or"), true},
        {"and chain of 5000 terms", joined(5000, "and"), true},
        {"10000 nested parentheses", QString(10000, '(') + "x" + QString(10000, ')'), true},
        {"10000 nots", QString("not ").repeated(10000) + "x", true},
    };
    for (const Case& c : cases) {
        ExpressionParser parser(booleanTokens(c.query));
        EXPECT_EQ(!parser.error().isEmpty(), c.refused) << c.label;
        EXPECT_EQ(parser.isValid(), !c.refused) << c.label;
    }
    ExpressionParser chain(booleanTokens(joined(2000, "or")));
    std::vector<std::uint32_t> words(63, 0);
    EXPECT_FALSE(chain.evaluate(words.data(), 63));
    words[62] = bit(1999 % 32);
    EXPECT_TRUE(chain.evaluate(words.data(), 63));
}

// Search threads build parsers and evaluate at once, and one parser may be asked from several
// threads; the first parser may be built on a thread that ends before the others run.
TEST(ExpressionParserTest, ConcurrentEvaluation) {
    std::unique_ptr<ExpressionParser> first;
    std::thread([&first] {
        first.reset(new ExpressionParser(booleanTokens(QStringLiteral("a and not b"))));
    }).join();
    EXPECT_TRUE(first->evaluate(1));

    ExpressionParser shared(booleanTokens(QStringLiteral("a and (b or not c) and d")));
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &shared, &failures] {
            ExpressionParser own(booleanTokens(joined(5, t % 2 ? "or" : "and")));
            for (int round = 0; round < 20; ++round) {
                for (std::uint32_t mask = 0; mask < 16; ++mask) {
                    const bool a = mask & 1, b = mask & 2, c = mask & 4, d = mask & 8;
                    if (shared.evaluate(mask) != (a && (b || !c) && d))
                        ++failures[t];
                    const bool ownExpected = t % 2 ? mask != 0 : false;
                    if (own.evaluate(mask) != ownExpected)
                        ++failures[t];
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(failures[t], 0) << "thread " << t;
    EXPECT_LE(shared.scriptRuns(), 16 * 8);
}
