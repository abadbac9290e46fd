#include "engine/query/StringMatcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

MatchOptions options(int mode, bool caseSensitive, bool wildcards = false) {
    MatchOptions o;
    o.mode = mode;
    o.caseSensitive = caseSensitive;
    o.wildcards = wildcards;
    o.booleanSyntax = 0;
    o.accumulate = 0;
    return o;
}

struct RangeCase {
    QStringList terms;
    int mode;
    bool caseSensitive;
    QString text;
    std::uint32_t hits;
    MatchRanges ranges;
    int count;
};

} // namespace

TEST(StringMatcherTest, HitsRangesAndCounts) {
    const std::vector<RangeCase> cases{
        {{"a"}, 0, false, "banana", 1, {{1, 1}, {3, 1}, {5, 1}}, 3},
        {{"aa"}, 0, false, "aaaa", 1, {{0, 2}, {2, 2}}, 2},
        {{"AN"}, 0, false, "banana", 1, {{1, 2}, {3, 2}}, 2},
        {{"AN"}, 0, true, "banana", 0, {}, 0},
        {{"\u00c9t\u00c9"}, 0, false, "\u00e9t\u00e9 x", 1, {{0, 3}}, 1},
        {{"cat"}, 1, false, "cat_dog cat", 1, {{8, 3}}, 1},
        {{"1"}, 1, false, "a1 1", 1, {{3, 1}}, 1},
        {{"x"}, 1, false, "x\u0663 x\u00b2", 1, {{3, 1}}, 1},   // Arabic-Indic digit is a word character
        {{"x"}, 1, false, "\u00e9x x.", 1, {{3, 1}}, 1},        // so is a non-ASCII letter
        {{"and"}, 1, true, "x and y AND band", 1, {{2, 3}}, 1}, // the search fields' highlighting
        {{"an"}, 2, false, "banana", 1, {{1, 2}, {3, 2}}, 2},
        {{"A+"}, 2, false, "baaab a", 1, {{1, 3}, {6, 1}}, 2},
        {{"A+"}, 2, true, "baaab", 0, {}, 0},
        {{"a*"}, 2, false, "bbb", 1, {}, 0},                  // an empty hit sets the bit only
        {{"("}, 2, false, "(((", 0, {}, 0},                   // an invalid expression never hits
        {{"b", "a"}, 0, false, "ab", 3, {{1, 1}, {0, 1}}, 2}, // grouped by term
        {{"a", "q", "c"}, 0, false, "a c", 5, {{0, 1}, {2, 1}}, 2},
        {{}, 0, false, "anything", 0, {}, 0},
        {{""}, 0, false, "abc", 0, {}, 0}, // an empty term used to scan the same place forever
        {{""}, 1, false, "", 0, {}, 0},
    };
    for (const RangeCase& c : cases) {
        StringMatcher matcher(c.terms, options(c.mode, c.caseSensitive));
        MatchRanges ranges{{99, 1}}; // appended to, not cleared
        int count = 10;              // added to, not reset
        EXPECT_EQ(matcher.match(c.text, 0, &ranges, &count), c.hits) << c.text.toStdString();
        EXPECT_EQ(ranges.mid(1), c.ranges) << c.text.toStdString();
        EXPECT_EQ(count - 10, c.count) << c.text.toStdString();
        EXPECT_EQ(matcher.match(c.text, 0xFFFFFFFFu), c.hits) << c.text.toStdString();
    }
}

TEST(StringMatcherTest, MaskSelectsTestedTerms) {
    StringMatcher matcher({"a", "b", "c"}, options(0, false));
    EXPECT_EQ(matcher.match("a c", 7), 5u);
    EXPECT_EQ(matcher.match("a c", 2), 0u);
    EXPECT_EQ(matcher.match("a c", 4), 4u);
    EXPECT_EQ(matcher.match("a c", 0), 0u);
    int count = 0;
    EXPECT_EQ(matcher.match("a c", 0, nullptr, &count), 0u); // a counter alone tests nothing more
    EXPECT_EQ(count, 0);
}

// Term i owns bit i modulo 32; nothing shifts by 32 or more.
TEST(StringMatcherTest, MoreThanThirtyTwoTermsShareBits) {
    QStringList terms;
    for (int i = 0; i < 40; ++i)
        terms << QStringLiteral("w%1w").arg(i);
    StringMatcher matcher(terms, options(0, false));
    EXPECT_EQ(matcher.match("w35w", 0xFFFFFFFFu), 1u << 3);
    EXPECT_EQ(matcher.match("w35w", 1u << 3), 1u << 3);
    EXPECT_EQ(matcher.match("w35w", ~(1u << 3)), 0u);
    EXPECT_EQ(matcher.matchUtf8("w35w", 4, 0xFFFFFFFFu), 1u << 3);
}

TEST(StringMatcherTest, WildcardMatch) {
    struct Case {
        QString pattern, text;
        bool caseSensitive, expected;
    };
    const std::vector<Case> cases{
        {"*.txt", "a.txt", false, true},
        {"*.txt", "A.TXT", false, true},
        {"*.txt", "A.TXT", true, false},
        {"*.txt", "a.txt.bak", false, false},
        {"a?b", "a.b", false, false},
        {"a?b", "axb", false, true},
        {"*", "", false, true},
        {"**", "", false, false},
        {"a**", "a", false, false},
        {"a*", "a", false, true},
        {"*a*", "xyz", false, false},
        {"*a*", "bab", false, true},
        {"a*b*c", "aXbYbZc", false, true},
        {"a*b*c", "aXbYbZ", false, false},
        {"?", "", false, false},
        {"", "", false, true},
        {"", "a", false, false},
        {"\u00c9*", "\u00e9t\u00e9", false, true},
        {"\u00c9*", "\u00e9t\u00e9", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringMatcher::wildcardMatch(c.pattern, c.text, c.caseSensitive), c.expected)
            << c.pattern.toStdString() << " ~ " << c.text.toStdString() << " cs " << c.caseSensitive;
}

TEST(StringMatcherTest, WildcardTermsMatchWholeText) {
    StringMatcher withWildcards({"*.txt", "a?c", "abc"}, options(1, false, true));
    MatchRanges ranges;
    int count = 0;
    EXPECT_EQ(withWildcards.match("ABC.TXT", 7, &ranges, &count), 1u | 4u);
    EXPECT_EQ(ranges, (MatchRanges{{0, 3}})); // patterns give no ranges and no count
    EXPECT_EQ(count, 1);
    EXPECT_EQ(withWildcards.match("a.c", 7), 0u);

    StringMatcher literal({"*.txt"}, options(0, false, false));
    EXPECT_EQ(literal.match("x*.TXT.bak", 1), 1u);
    EXPECT_EQ(literal.match("a.txt", 1), 0u);
    StringMatcher regExp({"a.*"}, options(2, false, true)); // wildcards serve modes 0 and 1 only
    EXPECT_EQ(regExp.match("xabc", 1), 1u);
}

// Names come as UTF-8 from the index. ASCII names are searched as bytes where that answers exactly
// as the decoded text, so both paths must agree on every name, query kind and case setting,
// including characters that fold onto ASCII letters (KELVIN SIGN, LONG S, dotted capital I).
TEST(StringMatcherTest, Utf8PathEqualsDecodedPath) {
    const std::vector<QByteArray> names{
        "report.txt",
        "REPORT.TXT",
        "kb_size.log",
        "Ksize.doc",
        "a.b",
        "",
        "x",
        "misc stuff 1.txt",
        "sss",
        "\xe2\x84\xaa"
        "b.txt", // U+212A KELVIN SIGN
        "\xc5\xbf"
        "ize", // U+017F LONG S
        "\xc4\xb0"
        "stanbul", // U+0130
        "stra\xc3\x9f"
        "e.txt", // sharp s
        "caf\xc3\xa9.txt",
        "CAF\xc3\x89.TXT",
        "bad\xff\xfe"
        "utf8.txt",
        "trunc\xe2\x84",
        "\xc3"
        "a.txt",
        "long_file_name_with_many_characters_report_final.TXT",
        "x_y",
        "x y",
        "the x.",
        "report2.txt",
        "a_report",
        "ab.txt",
        "AXB",
        "..",
        "txt",
        "x.TXT.bak",
    };
    const QStringList terms{"report",    "k",     "KB",  "s", "size", "\u212a", "\u017fize",   "i",
                            "caf\u00e9", "*.txt", "a?b", "x", "txt",  ".",      "stra\u00dfe", "\u00c9"};
    for (int mode : {0, 1, 2}) {
        for (bool caseSensitive : {false, true}) {
            for (bool wildcards : {false, true}) {
                const MatchOptions o = options(mode, caseSensitive, wildcards);
                StringMatcher utf8(terms, o);
                StringMatcher decoded(terms, o);
                for (const QByteArray& name : names) {
                    const std::uint32_t expected = decoded.match(QString::fromUtf8(name), 0xFFFFu);
                    EXPECT_EQ(utf8.matchUtf8(name.constData(), name.size(), 0xFFFFu), expected)
                        << name.toStdString() << " mode " << mode << " cs " << caseSensitive << " wc "
                        << wildcards;
                }
            }
        }
    }
}

namespace {

// What the matcher answered before it searched by a term's rarest unit: QString's own search,
// advancing past each occurrence.
void referenceMatch(const QStringList& terms, int mode, bool caseSensitive, const QString& text,
                    std::uint32_t* hits, MatchRanges* ranges, int* count) {
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < terms.size(); ++i) {
        const QString& term = terms[i];
        if (term.isEmpty())
            continue;
        for (int p = text.indexOf(term, 0, cs); p >= 0; p = text.indexOf(term, p + term.size(), cs)) {
            if (mode == 1 &&
                ((p > 0 && StringMatcher::isWordCharacter(text[p - 1])) ||
                 (p + term.size() < text.size() && StringMatcher::isWordCharacter(text[p + term.size()]))))
                continue;
            *hits |= 1u << i;
            ranges->append(MatchRange(p, term.size()));
            ++*count;
        }
    }
}

} // namespace

// Case variants that fold across scripts or sizes (KELVIN SIGN, LONG S, final sigma, dotted I),
// surrogate pairs in the text and in the term (Deseret capital and small letters), terms at both
// ends of the text, overlapping candidates, and a random sweep over the same alphabet: the search
// by anchor unit finds exactly the occurrences QString finds.
TEST(StringMatcherTest, AnchoredSearchEqualsQStringSearch) {
    const QString deseretUpper = QString::fromUcs4(U"\U00010400");
    const QString deseretLower = QString::fromUcs4(U"\U00010428");
    const QStringList alphabet{"a",      "k",      "K",      "\u212a",     "s",          "S",      "\u017f",
                               "\u03c3", "\u03a3", "\u03c2", "i",          "\u0130",     "\u0131", " ",
                               "_",      "\u00e9", "\u00c9", deseretUpper, deseretLower, "\n"};
    QStringList texts{"",
                      "k",
                      "\u212aelvin KELVIN kelvin",
                      "mi\u017f\u017f MISS miss",
                      "\u03a3\u03c3\u03c2 \u03c3\u03c3",
                      "\u0130stanbul istanbul \u0131stanbul",
                      "aaaa",
                      "x" + deseretUpper + "y " + deseretLower + "y",
                      "kk\u212a",
                      "word_k k. \u212a"};
    QStringList terms{"k",      "K",      "\u212a", "kelvin",   "MISS", "\u03c3\u03c3",     "\u03c2",
                      "i",      "\u0130", "aa",     "kk\u212a", "x",    deseretLower + "y", deseretUpper,
                      "\u00e9", "a k"};
    std::uint32_t seed = 7;
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % std::uint32_t(n));
    };
    for (int t = 0; t < 200; ++t) {
        QString text;
        for (int n = next(30); n > 0; --n)
            text += alphabet[next(alphabet.size())];
        texts << text;
    }
    for (int t = 0; t < 40; ++t) {
        QString term;
        for (int n = 1 + next(3); n > 0; --n)
            term += alphabet[next(alphabet.size())];
        terms << term;
    }
    for (int mode : {0, 1}) {
        for (bool caseSensitive : {false, true}) {
            for (int first = 0; first < terms.size(); first += 16) {
                const QStringList group = terms.mid(first, 16);
                StringMatcher matcher(group, options(mode, caseSensitive));
                for (const QString& text : texts) {
                    std::uint32_t expectedHits = 0;
                    MatchRanges expectedRanges;
                    int expectedCount = 0;
                    referenceMatch(group, mode, caseSensitive, text, &expectedHits, &expectedRanges,
                                   &expectedCount);
                    MatchRanges ranges;
                    int count = 0;
                    const std::string where = text.toStdString() + " mode " + std::to_string(mode) + " cs " +
                                              std::to_string(caseSensitive) + " group " +
                                              std::to_string(first);
                    EXPECT_EQ(matcher.match(text, 0, &ranges, &count), expectedHits) << where;
                    EXPECT_EQ(ranges, expectedRanges) << where;
                    EXPECT_EQ(count, expectedCount) << where;
                    int unitsCount = 0;
                    EXPECT_EQ(matcher.matchUnits(text.constData(), text.size(), 0xFFFFu, &unitsCount),
                              expectedHits)
                        << where;
                    EXPECT_EQ(unitsCount, expectedCount) << where;
                }
            }
        }
    }
}

// A run of lines is searched at once when no hit can span or touch a line end differently: then
// its hits are the union of its lines' hits and its count their sum.
TEST(StringMatcherTest, RunOfLinesAnswersAsItsLines) {
    const QStringList lines{"alpha beta", "", "BETA\r", "alphabet \u212aey", "key", "\r", "alpha"};
    const QString joined = lines.join(QLatin1Char('\n'));
    const QStringList terms{"alpha", "key", "beta", "a", "t"};
    for (int mode : {0, 1}) {
        for (bool caseSensitive : {false, true}) {
            StringMatcher matcher(terms, options(mode, caseSensitive));
            ASSERT_TRUE(matcher.matchesAcrossLines());
            std::uint32_t hits = 0;
            int count = 0;
            for (const QString& line : lines) {
                QString content = line;
                if (content.endsWith(QLatin1Char('\r')))
                    content.chop(1); // a line read from "\r\n" loses its carriage return
                hits |= matcher.match(content, 0x1Fu, nullptr, &count);
            }
            int joinedCount = 0;
            EXPECT_EQ(matcher.matchUnits(joined.constData(), joined.size(), 0x1Fu, &joinedCount), hits)
                << "mode " << mode << " cs " << caseSensitive;
            EXPECT_EQ(joinedCount, count) << "mode " << mode << " cs " << caseSensitive;
        }
    }
    EXPECT_FALSE(StringMatcher({"a.b"}, options(2, false)).matchesAcrossLines());
    EXPECT_FALSE(StringMatcher({"a\nb"}, options(0, false)).matchesAcrossLines());
    EXPECT_FALSE(StringMatcher({"*.txt"}, options(0, false, true)).matchesAcrossLines());
}

namespace {

// The hit of `pattern` as QRegExp answers it, the reference for every regular-expression path.
bool qRegExpHits(const QString& pattern, bool caseSensitive, const QString& text) {
    QRegExp re(pattern, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive, QRegExp::RegExp);
    return re.isValid() && re.indexIn(text) >= 0;
}

bool utf8Hits(StringMatcher& matcher, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return matcher.matchUtf8(bytes.constData(), bytes.size(), 1) == 1;
}

} // namespace

// Names held as UTF-8 are matched by a PCRE form of the expression where it provably reads alike;
// every row must answer as QRegExp does, and as match() does on the decoded name.
TEST(StringMatcherTest, Utf8RegExpEqualsQRegExp) {
    struct Row {
        const char* pattern;
        bool rewritten; // whether the PCRE form is used at all
    };
    const std::vector<Row> rows{
        {"^rep.*\\d+\\.txt$", true},
        {"txt$", true},
        {"^A", true},
        {"^abc$", true},
        {"a|b", true},
        {"^a|c$", true},
        {"(ab|cd)+x", true},
        {"[a-c]+", true},
        {"[^a-c]", true},
        {"[A-C]", true},
        {"[0-9_.]", true},
        {"\\w+\\.\\w+", true},
        {"\\W", true},
        {"\\s", true},
        {"\\S\\D", true},
        {"\\d{2}", true},
        {"\\d{2,}", true},
        {"a{1,3}b", true},
        {"x?y", true},
        {"(?:ab)*c", true},
        {"\\.", true},
        {"\\\\", true},
        {"\\(", true},
        {"a.b", true},
        {"^$", true},
        {".*", true},
        {"re+p", true},
        {"r(e)p", true},
        {"[\\d\\-]x", true},
        {"^r?e", true},
        {"t{0}xt", true},
        {"ab*c", true},
        {"(a*)*", false},
        {"(a+)+b", false},
        {"(a)\\1", false},
        {"a*?", false},
        {"(?=a)", false},
        {"(?!a)b", false},
        {"\\bfoo", false},
        {"[[:alpha:]]", false},
        {"[]a]", false},
        {"a{,2}", false},
        {"\\x41", false},
        {"\\n", false},
        {"\u00e9", false},
        {"", false},
        {"a|", false},
        {"()", false},
        {"(", false},
        {"a{3,1}", false},
        {"[a-", false},
        {"[Z-a]", false},
        {"\\1", false},
        {"a**", false},
    };
    const QStringList names{
        "report 12.txt",
        "Report12.TXT",
        "rep.txt",
        "rp.txt",
        "reep9.txt",
        "a.txt\n",
        "a\nb",
        "",
        "abc",
        "ABC",
        "xabcx",
        "aaab",
        "cdabx",
        "x_y-z",
        "b",
        "(a)",
        "a\\b",
        "t",
        "xt",
        "X Y",
        "txt",
        "12",
        "1",
        "ac",
        "a-x",
        "9x",
        "caf\u00e9.txt",
        "\U0001F600rep1.txt",
        "\u017f",
        "\u212a",
        "rep\u00e9 7.txt",
        "foo bar",
        "Abcd",
        "aXb",
    };
    for (const Row& row : rows) {
        const QString pattern = QString::fromUtf8(row.pattern);
        EXPECT_EQ(!StringMatcher::asciiRegExpPattern(pattern).isEmpty(), row.rewritten) << row.pattern;
        for (bool caseSensitive : {false, true}) {
            StringMatcher matcher({pattern}, options(2, caseSensitive));
            for (const QString& name : names) {
                const bool expected = qRegExpHits(pattern, caseSensitive, name);
                EXPECT_EQ(utf8Hits(matcher, name), expected)
                    << row.pattern << " / " << name.toStdString() << " / " << caseSensitive;
                EXPECT_EQ(matcher.match(name, 1) == 1, expected)
                    << row.pattern << " / " << name.toStdString();
            }
        }
    }
}

// The character classes and escapes of the rewrite, against every ASCII character.
TEST(StringMatcherTest, Utf8RegExpClassesEqualQRegExpOnAscii) {
    const QStringList patterns{"\\d",
                               "\\D",
                               "\\w",
                               "\\W",
                               "\\s",
                               "\\S",
                               ".",
                               "[a-c]",
                               "[A-C]",
                               "[^a-c]",
                               "[\\d_]",
                               "[.]",
                               "[\\w]",
                               "[\\s,]",
                               "[^\\d ]",
                               "x$",
                               "[~!@#%&=';<>/,_ ]",
                               "\\/",
                               "\\-",
                               "\\{",
                               "\\}",
                               "\\|",
                               "\\^",
                               "\\$",
                               "\\[",
                               "\\]",
                               "\\?",
                               "\\*",
                               "\\+"};
    for (const QString& pattern : patterns) {
        ASSERT_FALSE(StringMatcher::asciiRegExpPattern(pattern).isEmpty()) << pattern.toStdString();
        for (bool caseSensitive : {false, true}) {
            StringMatcher matcher({pattern}, options(2, caseSensitive));
            for (int c = 0; c < 0x80; ++c) {
                for (const QString& text : {QString(QChar(c)), QStringLiteral("x") + QChar(c)}) {
                    EXPECT_EQ(utf8Hits(matcher, text), qRegExpHits(pattern, caseSensitive, text))
                        << pattern.toStdString() << " / " << c << " / " << caseSensitive;
                }
            }
        }
    }
}

// Only literals that every hit must hold filter names before the expression runs.
TEST(StringMatcherTest, RequiredLiteralsOfARegExp) {
    QVector<StringMatcher::RequiredLiteral> literals;
    ASSERT_FALSE(StringMatcher::asciiRegExpPattern("^Rep.*\\d+\\.txt$", false, &literals).isEmpty());
    ASSERT_EQ(literals.size(), 2);
    EXPECT_EQ(literals[0].bytes, QByteArray("rep"));
    EXPECT_TRUE(literals[0].atStart);
    EXPECT_FALSE(literals[0].atEnd);
    EXPECT_EQ(literals[1].bytes, QByteArray(".txt"));
    EXPECT_FALSE(literals[1].atStart);
    EXPECT_TRUE(literals[1].atEnd);

    // A quantified literal is not required; the rest of its run still is.
    ASSERT_FALSE(StringMatcher::asciiRegExpPattern("abc?d", true, &literals).isEmpty());
    ASSERT_EQ(literals.size(), 2);
    EXPECT_EQ(literals[0].bytes, QByteArray("ab"));
    EXPECT_EQ(literals[1].bytes, QByteArray("d"));

    // Top-level alternation or literals inside groups require nothing.
    ASSERT_FALSE(StringMatcher::asciiRegExpPattern("abc|d", true, &literals).isEmpty());
    EXPECT_TRUE(literals.isEmpty());
    ASSERT_FALSE(StringMatcher::asciiRegExpPattern("(abc)?x*", true, &literals).isEmpty());
    EXPECT_TRUE(literals.isEmpty());
}

// Found by the fault "the fast path for names gives up at its match limit and answers no match":
// PCRE2 runs out of steps on this name, and the exact matcher then answers.
TEST(StringMatcherTest, NameFastPathFallsBackToTheExactMatcherAtItsLimit) {
    StringMatcher matcher({QStringLiteral("(a|a)*b")}, options(2, false));
    const QByteArray name = QByteArray(40, 'a') + "Xb";
    EXPECT_EQ(matcher.matchUtf8(name.constData(), name.size(), 1u), 1u);
    EXPECT_EQ(matcher.matchUtf8("aaXc", 4, 1u), 0u);
}

namespace {

MatchOptions bounded(bool caseSensitive = false) {
    MatchOptions o = options(2, caseSensitive);
    o.boundedRegExp = true;
    return o;
}

} // namespace

// Content expressions run on PCRE2 after a rewrite of QRegExp's syntax: every row hits (or not)
// as QRegExp does, over texts with non-ASCII letters, line ends and surrogate pairs.
TEST(StringMatcherTest, BoundedRegExpHitsAsQRegExp) {
    const QStringList patterns = {"a|ab",      "^ab$",     "b$",         "x.y",        "\\d+",
                                  "\\D",       "\\s",      "\\S\\S",     "\\w+\u00e9", "\\W",
                                  "\\bcat\\b", "\\Bat",    "[a-c]+",     "[z-a]",      "[^a-z]",
                                  "[]a]",      "[a-]",     "[\\d.]",     "[\\W]",      "[^\\W]",
                                  "a{2}",      "a{,2}b",   "a{2,}",      "x{}y",       "(ab)+\\1",
                                  "\\1(a)",    "(a)|\\1b", "\\x41",      "\\x0041",    "\\0101",
                                  "\\e",       "\\q",      "\\.",        "\\t",        "(?:ab|cd)e",
                                  "a(?=b)",    "a(?!b)",   "\u00c4rger", "\U0001F600", "[\u00e0-\u00ff]",
                                  "(a+)+c",    "\\n"};
    const QStringList texts = {"",          "ab",          "abab",      "x\ny",       "cat",    "concat",
                               "a cat sat", "12\u0663",    "caf\u00e9", "\u00e4rger", "aa",     "aab",
                               "b",         "xy",          "]",         "-",          "AB",     "ABE",
                               "cde",       "\U0001F600!", "a\tb",      "line\n",     "\u00ff", "aaac",
                               "e",         "q",           "."};
    for (bool cs : {false, true}) {
        for (const QString& pattern : patterns) {
            StringMatcher exact({pattern}, options(2, cs));
            StringMatcher pcre({pattern}, bounded(cs));
            ASSERT_TRUE(pcre.error().isEmpty()) << pattern.toStdString();
            for (const QString& text : texts)
                EXPECT_EQ(pcre.match(text, 1u), exact.match(text, 1u))
                    << "'" << pattern.toStdString() << "' on '" << text.toStdString() << "', case " << cs;
            EXPECT_EQ(pcre.limitHits(), 0);
        }
    }
    // Rewrites not covered make the query unusable rather than wrong.
    for (const char* pattern : {"\\2(a)", "[a\\W]", "[\\S]"}) {
        StringMatcher matcher({QString::fromLatin1(pattern)}, bounded());
        EXPECT_FALSE(matcher.error().isEmpty()) << pattern;
    }
}

// Found by the fault "a regular expression with nested repetition runs for minutes on one content
// line": the bounded matcher stops at its limit, counts the stop, and does not call it a hit.
TEST(StringMatcherTest, BoundedRegExpStopsAtItsLimitOnALongLine) {
    StringMatcher matcher({QStringLiteral("(a+)+$")}, bounded());
    const QString line = QString(20000, QLatin1Char('a')) + QLatin1Char('X');
    EXPECT_EQ(matcher.match(line, 1u), 0u);
    EXPECT_EQ(matcher.limitHits(), 1);
    EXPECT_EQ(matcher.match(QStringLiteral("aaa"), 1u), 1u);
    EXPECT_EQ(matcher.limitHits(), 1);
}

// The walk over the hits of one long line looks at the cancel flag and stops early.
TEST(StringMatcherTest, BoundedRegExpWalkStopsWhenCancelled) {
    StringMatcher matcher({QStringLiteral("ab")}, bounded());
    const QString line = QStringLiteral("ab ").repeated(100000);
    int count = 0;
    matcher.match(line, 1u, nullptr, &count);
    EXPECT_EQ(count, 100000);
    std::atomic<bool> canceled{true};
    matcher.setCancelFlag(&canceled);
    count = 0;
    matcher.match(line, 1u, nullptr, &count);
    EXPECT_LT(count, 1000);
}
