#pragma once

#include <QString>

// Rewrites a regular expression of the query language (QRegExp's syntax, in which users write
// their queries) into PCRE2's syntax, so that it can run on PCRE2's bounded matcher: an expression
// whose search backtracks without end stops at PCRE2's match limit instead of holding a search up.
//
// The rewrite keeps what texts each term hits: literals and escapes become code points, "."
// matches any character (run it with DotMatchesEverythingOption), "$" the very end, the classes
// \d \s \w and \b take QRegExp's Unicode categories, "{,n}" and "{}" are spelled out, and a back
// reference to a group that has not taken part matches the empty text as in QRegExp. Hit lengths
// are PCRE2's: where alternatives overlap, the first alternative that matches is taken, where
// QRegExp takes the longest. Case folding is PCRE2's (CaseInsensitiveOption).
//
// An expression that QRegExp refuses is no concern here (it never hits); one that QRegExp accepts
// but this rewrite does not cover (a lone surrogate, \S or \W inside a class with other members,
// a back reference to a group that does not exist, a repetition count beyond 65535) gives a null
// string.
class RegExpTranslator {
public:
    static QString toPcre(const QString& pattern);
};
