#include "engine/query/ExpressionMatcher.h"

#include "engine/common/WinUtils.h"
#include "engine/query/ExpressionLexer.h"
#include "engine/query/ExpressionParser.h"
#include "engine/query/StringMatcher.h"

ExpressionMatcher::ExpressionMatcher(const QString& text, const MatchOptions& options,
                                     IExpressionLexer* lexer)
    : m_options(options), m_lexer(lexer ? lexer : new ExpressionLexer) {
    TokenList tokens;
    QStringList terms;
    m_lexer->tokenize(text, m_options.booleanSyntax, tokens, terms);
    m_termCount = terms.size();
    m_parser.reset(new ExpressionParser(tokens));
    m_matcher.reset(new StringMatcher(terms, m_options));
}

ExpressionMatcher::~ExpressionMatcher() = default;

std::uint32_t ExpressionMatcher::maskToTest() {
    const std::uint32_t all = WinUtils::lowBitsMask(m_termCount);
    if (m_options.accumulate)
        return all ^ m_seenMask;
    m_seenMask = 0;
    return all;
}

int ExpressionMatcher::verdict(std::uint32_t hits) {
    m_seenMask |= hits;
    // Past 32 terms the bits are shared, so such a query is never fully seen before the end.
    if (m_options.accumulate && WinUtils::countBits(m_seenMask) < m_termCount)
        return Undecided;
    return m_parser->evaluate(m_seenMask) ? Match : NoMatch;
}

int ExpressionMatcher::match(const QString& text, MatchRanges* ranges, int* count) {
    if (m_termCount == 0)
        return Match;
    const std::uint32_t mask = maskToTest();
    return verdict(m_matcher->match(text, mask, ranges, count));
}

int ExpressionMatcher::matchUtf8(const char* data, int size) {
    if (m_termCount == 0)
        return Match;
    const std::uint32_t mask = maskToTest();
    return verdict(m_matcher->matchUtf8(data, size, mask));
}

int ExpressionMatcher::finalResult() const {
    return m_parser->evaluate(m_seenMask) ? Match : NoMatch;
}

bool ExpressionMatcher::matchesAcrossLines() const {
    return m_options.accumulate && m_termCount > 0 && m_matcher->matchesAcrossLines();
}

int ExpressionMatcher::matchLines(const QChar* data, int size, int* count) {
    const std::uint32_t mask = count ? WinUtils::lowBitsMask(m_termCount) : maskToTest();
    return verdict(m_matcher->matchUnits(data, size, mask, count));
}

bool ExpressionMatcher::needsAHit() const {
    return !m_options.accumulate && m_termCount > 0 && m_matcher->matchesAcrossLines() &&
           !m_parser->evaluate(0);
}

bool ExpressionMatcher::hitsAnyTerm(const QChar* data, int size) {
    return m_matcher->matchUnits(data, size, WinUtils::lowBitsMask(m_termCount)) != 0;
}
