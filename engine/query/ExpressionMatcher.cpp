/*
 * Compiles a query once: the lexer gives tokens and terms, the parser turns the tokens into a
 * boolean expression, and the terms go to string matchers of up to 32 each. Each match call gets a
 * hit mask from the matchers and asks the parser for the verdict; with accumulate, the masks are
 * OR-ed into m_seenMask or m_seenWords across calls until reset. Queries of more than 32 terms go
 * through matchWide, with one word per matcher.
 */
#include "engine/query/ExpressionMatcher.h"

#include <QRegExp>
#include <algorithm>

#include "engine/common/WinUtils.h"
#include "engine/query/ExpressionLexer.h"
#include "engine/query/ExpressionParser.h"
#include "engine/query/StringMatcher.h"

namespace {

// Terms per string matcher: one bit mask word each.
constexpr int kChunkTerms = 32;
// Terms up to which `requiredLiterals` tries every mask.
constexpr int kMaxRequiredTerms = 4;

} // namespace

ExpressionMatcher::ExpressionMatcher(const QString& text, const MatchOptions& options,
                                     IExpressionLexer* lexer)
    : m_options(options), m_lexer(lexer ? lexer : new ExpressionLexer) {
    TokenList tokens;
    QStringList terms;
    // A text the lexer cannot cut leaves no tokens and no terms, with the error set here.
    if (!m_lexer->tokenize(text, m_options.booleanSyntax, tokens, terms)) {
        tokens.clear();
        terms.clear();
        m_error = tr("The query cannot be read: it holds too many different characters");
    }
    m_termCount = terms.size();
    if (m_options.mode == 2 && m_error.isEmpty()) {
        // An expression that cannot be read would never hit, silently.
        for (const QString& term : qAsConst(terms)) {
            const QRegExp expression(term, Qt::CaseSensitive, QRegExp::RegExp);
            if (!expression.isValid()) {
                m_error =
                    tr("The regular expression \"%1\" is not valid: %2").arg(term, expression.errorString());
                break;
            }
        }
    }
    auto* parser = new ExpressionParser(tokens);
    m_parser.reset(parser);
    // The first error found wins: lexer, then regular expression, then parser, then the string
    // matchers in order.
    if (m_error.isEmpty())
        m_error = parser->error();
    // Terms are matched in runs of 32, one mask word each, so any number of terms keeps a bit of
    // its own.
    for (int first = 0; first == 0 || first < m_termCount; first += kChunkTerms) {
        m_matchers.emplace_back(new StringMatcher(terms.mid(first, kChunkTerms), m_options));
        if (m_error.isEmpty())
            m_error = m_matchers.back()->error();
    }
    m_seenWords.assign(m_matchers.size(), 0);
    // Because the loop above also runs for first == 0, there is one matcher even with no terms, so
    // m_first is never null.
    m_first = m_matchers.front().get();
    m_wide = m_matchers.size() > 1;
}

ExpressionMatcher::~ExpressionMatcher() = default;

std::uint32_t ExpressionMatcher::maskToTest() {
    // With accumulate, only the terms not yet seen are tested: three terms seen as 0b101 test
    // 0b010. Without it, old hits are dropped and every term is tested.
    const std::uint32_t all = WinUtils::lowBitsMask(m_termCount);
    if (m_options.accumulate)
        return all ^ m_seenMask;
    m_seenMask = 0;
    return all;
}

int ExpressionMatcher::verdict(std::uint32_t hits) {
    m_seenMask |= hits;
    // While some term is still unseen the answer waits; once all terms have hit, the expression
    // decides.
    if (m_options.accumulate && WinUtils::countBits(m_seenMask) < m_termCount)
        return Undecided;
    return m_parser->evaluate(m_seenMask) ? Match : NoMatch;
}

template <typename MatchChunk>
int ExpressionMatcher::matchWide(MatchChunk matchChunk, bool testAll) {
    int seen = 0;
    for (std::size_t c = 0; c < m_matchers.size(); ++c) {
        // The terms in this chunk: with 40 terms, chunk 0 holds 32 and chunk 1 holds 8.
        const int termsHere = std::min(kChunkTerms, m_termCount - int(c) * kChunkTerms);
        const std::uint32_t all = WinUtils::lowBitsMask(termsHere);
        if (!m_options.accumulate)
            m_seenWords[c] = 0;
        const std::uint32_t mask = m_options.accumulate && !testAll ? all ^ m_seenWords[c] : all;
        // An empty mask, which means every term of the chunk was already seen, skips the matcher.
        m_seenWords[c] |= mask ? matchChunk(*m_matchers[c], mask) : 0;
        // seen counts distinct hits over all chunks, for the accumulate test below.
        seen += WinUtils::countBits(m_seenWords[c]);
    }
    if (m_options.accumulate && seen < m_termCount)
        return Undecided;
    return m_parser->evaluate(m_seenWords.data(), int(m_seenWords.size())) ? Match : NoMatch;
}

int ExpressionMatcher::match(const QString& text, MatchRanges* ranges, int* count) {
    if (m_termCount == 0)
        return Match;
    if (m_wide)
        return matchWide(
            [&](StringMatcher& m, std::uint32_t mask) { return m.match(text, mask, ranges, count); }, false);
    const std::uint32_t mask = maskToTest();
    return verdict(m_first->match(text, mask, ranges, count));
}

int ExpressionMatcher::matchUtf8(const char* data, int size) {
    if (m_termCount == 0)
        return Match;
    if (m_wide)
        return matchWide([&](StringMatcher& m, std::uint32_t mask) { return m.matchUtf8(data, size, mask); },
                         false);
    const std::uint32_t mask = maskToTest();
    return verdict(m_first->matchUtf8(data, size, mask));
}

std::vector<ExpressionMatcher::TermLiterals> ExpressionMatcher::requiredLiterals() const {
    std::vector<TermLiterals> required;
    if (m_termCount == 0 || m_termCount > kMaxRequiredTerms || m_options.accumulate || !m_error.isEmpty())
        return required;
    const std::uint32_t all = WinUtils::lowBitsMask(m_termCount);
    for (int i = 0; i < m_termCount; ++i) {
        TermLiterals term;
        // A term for which the matcher gives no literals cannot serve as a filter and is left out.
        if (!m_first->hitLiterals(i, &term.literals, &term.anyText))
            continue;
        bool needed = true;
        const std::uint32_t bit = std::uint32_t(1) << i;
        // Term i is needed when every mask without its bit is false. For "a and b", masks 0 and
        // 0b10 are false, so a is needed; for "a or b", mask 0b10 is true, so it is not. This
        // takes up to 16 masks per term.
        for (std::uint32_t mask = 0; mask <= all && needed; ++mask)
            needed = (mask & bit) || !m_parser->evaluate(mask);
        if (!needed)
            continue;
        term.caseSensitive = m_first->caseSensitive();
        required.push_back(term);
    }
    return required;
}

int ExpressionMatcher::finalResult() const {
    // The verdict is taken from all hits seen, even when some term never hit.
    if (m_wide)
        return m_parser->evaluate(m_seenWords.data(), int(m_seenWords.size())) ? Match : NoMatch;
    return m_parser->evaluate(m_seenMask) ? Match : NoMatch;
}

bool ExpressionMatcher::matchesAcrossLines() const {
    // Only an accumulating matcher with terms qualifies, and then every chunk's matcher must
    // agree.
    if (!m_options.accumulate || m_termCount == 0)
        return false;
    for (const auto& matcher : m_matchers)
        if (!matcher->matchesAcrossLines())
            return false;
    return true;
}

int ExpressionMatcher::matchLines(const QChar* data, int size, int* count) {
    if (m_wide)
        return matchWide(
            [&](StringMatcher& m, std::uint32_t mask) { return m.matchUnits(data, size, mask, count); },
            count != nullptr);
    // With count the full mask is used; without it, maskToTest applies, as in match.
    const std::uint32_t mask = count ? WinUtils::lowBitsMask(m_termCount) : maskToTest();
    return verdict(m_first->matchUnits(data, size, mask, count));
}

bool ExpressionMatcher::needsAHit() const {
    if (m_options.accumulate || m_termCount == 0)
        return false;
    for (const auto& matcher : m_matchers)
        if (!matcher->matchesAcrossLines())
            return false;
    // If the expression is true with no hit at all (say "not a"), a text without hits can match,
    // so no run may be skipped.
    const std::vector<std::uint32_t> none(m_matchers.size(), 0);
    return !m_parser->evaluate(none.data(), int(none.size()));
}

bool ExpressionMatcher::hitsAnyTerm(const QChar* data, int size) {
    for (std::size_t c = 0; c < m_matchers.size(); ++c) {
        const int termsHere = std::min(kChunkTerms, m_termCount - int(c) * kChunkTerms);
        // Stops at the first chunk with a hit.
        if (m_matchers[c]->matchUnits(data, size, WinUtils::lowBitsMask(termsHere)) != 0)
            return true;
    }
    return false;
}

void ExpressionMatcher::reset() {
    m_seenMask = 0;
    std::fill(m_seenWords.begin(), m_seenWords.end(), 0u);
}

int ExpressionMatcher::limitHits() const {
    int hits = 0;
    for (const auto& matcher : m_matchers)
        hits += matcher->limitHits();
    return hits;
}

void ExpressionMatcher::setCancelFlag(const std::atomic<bool>* canceled) {
    for (const auto& matcher : m_matchers)
        matcher->setCancelFlag(canceled);
}
