#pragma once

#include "engine/query/IStringMatcher.h"
#include "engine/query/MatchOptions.h"

#include <QString>
#include <memory>

class StringMatcher;

// Marks the parts of a file name that the name query's terms hit, as HTML with those parts in
// bold. Only the terms are matched: whether the name satisfies the query as a whole (the boolean
// evaluation, which runs under the process-wide script engine lock that a search thread may hold)
// is not asked, so marking a name never waits on a search. One thread at a time.
class NameHighlighter {
public:
    NameHighlighter(const QString& query, const MatchOptions& options);
    ~NameHighlighter();
    NameHighlighter(const NameHighlighter&) = delete;
    NameHighlighter& operator=(const NameHighlighter&) = delete;

    // The name, HTML-escaped, with the hit parts in "<b>...</b>"; without marks when nothing hits
    // or the hits cover the whole name.
    QString html(const QString& name);
    // The same for given hit ranges (position, length), which may overlap or touch.
    static QString html(const QString& name, MatchRanges ranges);

private:
    std::unique_ptr<StringMatcher> matcher;
};
