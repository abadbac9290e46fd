#pragma once

// The options of one compiled query. Builders set every field.
struct MatchOptions {
    int mode = 0;               // 0 substring, 1 whole word, 2 regular expression
    bool caseSensitive = false; // terms compare case-sensitively
    bool wildcards = false;     // a term holding "*" or "?" is a whole-text wildcard pattern (modes 0, 1)
    int booleanSyntax = 0;      // 1: the query is in boolean syntax; 0: list syntax
    int accumulate = 0;         // 1: the terms may hit in different texts (lines) of one file
    // Regular expressions run on the bounded matcher (file contents, whose lines may be long): a
    // search that backtracks without end stops at a limit, which the matcher reports.
    bool boundedRegExp = false;
};
