// The name filter may only turn away names the matcher would not match: over a table of queries
// and a pool of generated names (non-ASCII letters and their case folding, damaged UTF-8, terms at
// a name's start and end, empty names), filter and matcher together answer what the matcher
// answers for the decoded name.

#include "engine/index/NamePrefilter.h"

#include "engine/index/StringPool.h"
#include "engine/search/FileSearchRequest.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// Parts of names; the escapes are the Kelvin sign, the long s, the capital sharp s, the dotted
// capital and the dotless small i, a character beyond the BMP, damaged and BOM-led UTF-8.
const char* const kParts[] = {"zanzibar",
                              "ZanZibar",
                              "zan",
                              "zibar",
                              "report",
                              "Report_2019 final.pdf",
                              "IMG_2019.jpg",
                              "img_1234.JPG",
                              "2019.pdf",
                              "Stra\xc3\x9f"
                              "e",
                              "STRASSE",
                              "\xe1\xba\x9e",
                              "\xe2\x84\xaa"
                              "elvin",
                              "Kelvin",
                              "\xc5\xbftrasse",
                              "\xc4\xb0stanbul",
                              "\xc4\xb1i",
                              "\xc3\x84pfel",
                              "\xc3\xa4pfel",
                              "caf\xc3\xa9",
                              "\xf0\x9f\x98\x80 k",
                              "draft notes",
                              "notes-draft",
                              "a.b.c",
                              "x",
                              "9",
                              "\xff\xfe k",
                              "\xef\xbb\xbfzanzibar",
                              "zan\xc3",
                              ""};

struct Query {
    const char* text;
    int format; // as a request's name format: 0 substring, 1 whole word, 2 regular expression, 3 boolean
    bool caseSensitive;
    bool filters;     // the filter turns names away
    bool skipsChunks; // ... and chunks of names (a run of three bytes or more is required)
};

const Query kQueries[] = {
    {"zanzibar", 0, false, true, true},
    {"ZanZibar", 0, true, true, true},
    {"k", 0, false, true, false},
    {"kelvin", 0, false, true, true},
    {"strasse", 0, false, true, true},
    {"STRASSE", 0, true, true, true},
    {"istanbul", 0, false, true, true},
    {"\xc3\xa4pfel", 0, false, false, false},
    {"\xc3\x9f", 0, false, false, false},
    {"report", 1, false, true, true},
    {"notes", 1, true, true, true},
    {"*2019*.pdf", 0, false, true, true},
    {"img_????.jpg", 0, false, true, true},
    {"*.TXT", 0, false, true, true},
    {"k*n", 0, false, true, false},
    {"z?n*", 0, true, true, false},
    {"*", 0, false, false, false},
    {"^img_\\d+\\.jpg$", 2, false, true, true},
    {"k.*n$", 2, false, true, false},
    {"zan and not bar", 3, false, true, true},
    {"zan or draft", 3, false, false, false},
    {"not zan", 3, false, false, false},
    {"draft notes", 0, false, true, true},
    {"", 0, false, false, false},
};

void PrintTo(const Query& query, std::ostream* out) {
    *out << "'" << query.text << "' format " << query.format
         << (query.caseSensitive ? ", case-sensitive" : "");
}

MatchOptions optionsOf(const Query& query) {
    FileSearchRequest request;
    request.nameFormat = query.format;
    request.nameCaseSensitive = query.caseSensitive;
    return request.matchOptions(true);
}

// Parts joined as the generator draws them, each name pooled back to back with the others.
std::vector<const char*> poolNames(StringPool& pool) {
    std::vector<const char*> names;
    for (const char* part : kParts)
        names.push_back(pool.insert(part, StringPool::hash(part, int(std::strlen(part)))));
    QRandomGenerator random(17);
    for (int i = 0; i < 3000; ++i) {
        QByteArray name;
        for (int n = 1 + random.bounded(3); n > 0; --n) {
            if (!name.isEmpty())
                name += "_- ."[random.bounded(4)];
            name += kParts[random.bounded(int(std::size(kParts)))];
        }
        names.push_back(pool.intern(name.constData(), name.size()));
    }
    return names;
}

// The pooled names and the parameter's query compiled, with its filter.
class NamePrefilterTest : public ::testing::TestWithParam<Query> {
protected:
    void SetUp() override {
        names = poolNames(pool);
        matcher =
            std::make_unique<ExpressionMatcher>(QString::fromUtf8(GetParam().text), optionsOf(GetParam()));
        filter = std::make_unique<NamePrefilter>(*matcher);
    }

    StringPool pool;
    std::vector<const char*> names;
    std::unique_ptr<ExpressionMatcher> matcher;
    std::unique_ptr<NamePrefilter> filter;
};

} // namespace

TEST_P(NamePrefilterTest, TurnsAwayOnlyNamesTheMatcherRefuses) {
    const Query& query = GetParam();
    EXPECT_EQ(filter->active(), query.filters);
    int turnedAway = 0;
    for (const char* name : names) {
        int length = -1;
        const bool passes = filter->mayMatch(name, &length);
        ASSERT_EQ(length, int(std::strlen(name))) << name;
        turnedAway += passes ? 0 : 1;
        // Decoded as the program decodes names: every byte kept, a leading U+FEFF too.
        const bool exact = matcher->match(QFile::decodeName(name)) == ExpressionMatcher::Match;
        const bool fast = passes && matcher->matchUtf8(name, length) == ExpressionMatcher::Match;
        EXPECT_EQ(fast, exact) << "name '" << name << "'" << (passes ? "" : " turned away");
    }
    if (query.filters) {
        EXPECT_GT(turnedAway, int(names.size()) / 4);
    }
}

// A chunk of the index is passed over only when none of its names would pass: names grouped
// into chunks of every size from one to many, each chunk's bitmap made from its names.
TEST_P(NamePrefilterTest, AChunkIsPassedOverOnlyWhenNoNameOfItPasses) {
    int passedOver = 0;
    for (const std::size_t size : {std::size_t(1), std::size_t(5), std::size_t(40)}) {
        for (std::size_t first = 0; first < names.size(); first += size) {
            std::uint64_t grams[NameGrams::Words] = {};
            bool anyPasses = false;
            for (std::size_t i = first; i < std::min(names.size(), first + size); ++i) {
                NameGrams::mark(names[i], grams);
                int length = 0;
                anyPasses = filter->mayMatch(names[i], &length) || anyPasses;
            }
            const bool held = filter->chunkMayHold(grams);
            EXPECT_TRUE(held || !anyPasses) << "chunk of " << size << " from name " << first;
            passedOver += held ? 0 : 1;
        }
    }
    if (GetParam().skipsChunks) {
        EXPECT_GT(passedOver, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Queries, NamePrefilterTest, ::testing::ValuesIn(kQueries),
                         [](const ::testing::TestParamInfo<Query>& info) {
                             return "q" + std::to_string(info.index);
                         });

// A term is never found across the end of one pooled name and the start of the next.
TEST(NamePrefilterBoundaryTest, ATermDoesNotSpanTwoNames) {
    StringPool pool;
    std::vector<const char*> names;
    // Names of every length up to two blocks, each followed by the term's second half.
    for (int length = 0; length < 40; ++length) {
        const QByteArray first = QByteArray(length, 'a') + "zan";
        names.push_back(pool.insert(first.constData(), 1));
        names.push_back(pool.insert("zibar", 2));
    }
    ExpressionMatcher matcher(QStringLiteral("zanzibar"), optionsOf(kQueries[0]));
    const NamePrefilter filter(matcher);
    for (const char* name : names) {
        int length = 0;
        EXPECT_FALSE(filter.mayMatch(name, &length)) << name;
        EXPECT_EQ(length, int(std::strlen(name)));
    }
}
