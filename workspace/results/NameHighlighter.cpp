/*
 * Turns a name query into bold marks on file names. The constructor lexes the query only for its
 * terms and builds one matcher from them. The member html runs that matcher over a name and passes
 * the hit ranges to the static html, which sorts, clips, merges and escapes.
 */
#include "workspace/results/NameHighlighter.h"

#include "engine/query/ExpressionLexer.h"
#include "engine/query/StringMatcher.h"

#include <algorithm>

NameHighlighter::NameHighlighter(const QString& query, const MatchOptions& options) {
    TokenList tokens;
    QStringList terms;
    ExpressionLexer().tokenize(query, options.booleanSyntax, tokens, terms);
    matcher = std::make_unique<StringMatcher>(terms, options);
}

NameHighlighter::~NameHighlighter() = default;

QString NameHighlighter::html(const QString& name) {
    MatchRanges ranges;
    matcher->match(name, ~std::uint32_t(0), &ranges);
    return html(name, std::move(ranges));
}

QString NameHighlighter::html(const QString& name, MatchRanges ranges) {
    // Sorting by start, then by length, lets a single pass merge, because each range can only
    // overlap or touch the last merged one.
    std::sort(ranges.begin(), ranges.end());
    // Merge overlapping and touching ranges, keeping only ranges inside the name.
    MatchRanges merged;
    for (const MatchRange& range : ranges) {
        const int start = std::max(range.first, 0);
        const int end = std::min(range.first + range.second, name.size());
        if (end <= start)
            continue;
        // Ranges (2,3) and (5,2) touch, since 5 <= 2+3, so the last becomes (2, max(5,7)-2), which
        // is (2,5).
        if (!merged.isEmpty() && start <= merged.last().first + merged.last().second) {
            MatchRange& last = merged.last();
            last.second = std::max(last.first + last.second, end) - last.first;
        } else {
            merged.append({start, end - start});
        }
    }
    if (merged.isEmpty() ||
        (merged.size() == 1 && merged.first().first == 0 && merged.first().second == name.size()))
        return name.toHtmlEscaped();

    QString result;
    int position = 0;
    for (const MatchRange& range : merged) {
        // Each piece is escaped on its own, so a tag never lands inside an entity such as "&amp;".
        result += name.mid(position, range.first - position).toHtmlEscaped();
        result += QLatin1String("<b>") + name.mid(range.first, range.second).toHtmlEscaped() +
                  QLatin1String("</b>");
        position = range.first + range.second;
    }
    result += name.mid(position).toHtmlEscaped();
    return result;
}
