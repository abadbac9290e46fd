#include "workspace/results/NameHighlighter.h"

#include "engine/search/FileSearchRequest.h"

#include <gtest/gtest.h>

TEST(NameHighlighterTest, MarksTheMergedHitsOfTheQueryTerms) {
    struct Case {
        const char* query;
        int format; // 0 substring, 1 whole word, 2 regular expression, 3 boolean
        bool caseSensitive;
        const char* name;
        const char* html;
    };
    const Case cases[] = {
        {"an", 0, false, "banana", "b<b>anan</b>a"},      // touching hits merge
        {"abcd b", 0, false, "abcde", "<b>abcd</b>e"},    // a hit inside another
        {"readme", 0, false, "readme", "readme"},         // the whole name: no marks
        {"README", 0, false, "readme", "readme"},         // ignoring case, still whole
        {"d", 0, false, "R&D.txt", "R&amp;<b>D</b>.txt"}, // escaped around the mark
        {"d", 0, true, "R&D.txt", "R&amp;D.txt"},         // case-sensitive: no hit
        {"<b>", 0, false, "a<b>\"c\".txt", "a<b>&lt;b&gt;</b>&quot;c&quot;.txt"},
        {"", 0, false, "x<y", "x&lt;y"},               // no query: every name plain
        {"*.txt", 0, false, "notes.txt", "notes.txt"}, // a wildcard matches whole names
        {"report", 1, false, "report_1 report", "report_1 <b>report</b>"},
        {"[0-9]+", 2, false, "v12.3", "v<b>12</b>.<b>3</b>"},
        {"foo and not bar", 3, false, "foo-baz", "<b>foo</b>-baz"},
        {"foo or bar", 3, false, "bar.foo", "<b>bar</b>.<b>foo</b>"},
        {"nothing", 0, false, "name", "name"},
    };
    for (const Case& c : cases) {
        FileSearchRequest request;
        request.includeName = QString::fromUtf8(c.query);
        request.nameFormat = c.format;
        request.nameCaseSensitive = c.caseSensitive;
        NameHighlighter highlighter(request.includeName, request.matchOptions(true));
        EXPECT_EQ(highlighter.html(QString::fromUtf8(c.name)), QString::fromUtf8(c.html))
            << c.query << " on " << c.name;
    }
}

TEST(NameHighlighterTest, MergesOverlappingAndTouchingRangesInAnyOrder) {
    struct Case {
        MatchRanges ranges;
        const char* html;
    };
    const Case cases[] = {
        {{{3, 2}, {1, 2}}, "b<b>anan</b>a"},        // unsorted, touching
        {{{0, 4}, {1, 1}}, "<b>bana</b>na"},        // contained
        {{{1, 1}, {3, 1}}, "b<b>a</b>n<b>a</b>na"}, // apart
        {{{4, 10}}, "bana<b>na</b>"},               // cut at the name's end
        {{{0, 6}}, "banana"},                       // the whole name
        {{{2, 0}}, "banana"},                       // empty hit
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameHighlighter::html(QStringLiteral("banana"), c.ranges), QString::fromUtf8(c.html))
            << c.html;
}
